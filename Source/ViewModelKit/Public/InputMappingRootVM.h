/*
 * Passes arrow requests from the spectator display to the code that switches the observed player.
 * One side raises a flag through a setter, the other reads it through the matching getter.
 */
#pragma once

#include "CoreMinimal.h"
#include "InputCoreTypes.h"
#include "SpectateToggleVisibilityDelegate.h"
#include "ViewModelBase.h"
#include "InputMappingRootVM.generated.h"

// The spectator's input mapping: the keys that override the arrow switchers, the
// requests the arrows raised, and the event that toggles the spectator display.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UInputMappingRootVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UInputMappingRootVM();

	// Const, so reading a request does not consume it; it stays raised until the setter is called
	// with false.
	UFUNCTION(BlueprintCallable, BlueprintPure, FieldNotify)
	bool HasSpectateRightArrowTriggeredRequest() const;

	UFUNCTION(BlueprintCallable, BlueprintPure, FieldNotify)
	bool HasSpectateLeftArrowTriggeredRequest() const;

	// A flag and not a counter: two requests raised before the flag is cleared count as one.
	UFUNCTION(BlueprintCallable)
	void SetSpectateLeftArrowTriggeredRequest(const bool value);

	UFUNCTION(BlueprintCallable)
	void SetSpectateRightArrowTriggeredRequest(const bool value);

	// Blueprints can bind to this event but not broadcast it, as it is not marked
	// BlueprintCallable.
	UPROPERTY(BlueprintAssignable, FieldNotify)
	FSpectateToggleVisibilityDelegate OnSpectateToggleVisibilityDelegate;

private:
	// A default-constructed FKey is not a valid key, so check validity before using the override.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FKey _spectateLeftArrowInputSwitcherKeyOverride;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FKey _spectateRightArrowInputSwitcherKeyOverride;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _spectateLeftArrowTriggeredRequest;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _spectateRightArrowTriggeredRequest;
};
