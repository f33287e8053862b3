/*
 * Declares handlers for the level-ready signal and for changes of a chargeable component's value,
 * and holds the wrapper for that signal.
 */
#pragma once

#include "CoreMinimal.h"
#include "UIModelBase.h"
#include "StaminaBarRootUIModel.generated.h"

class UChargeableComponent;
class UHUDLevelReadyToPlayEventWrapper;

// The display of the stamina bar.
UCLASS(BlueprintType, Blueprintable)
class UIMODELKIT_API UStaminaBarRootUIModel : public UUIModelBase
{
	GENERATED_BODY()

public:
	UStaminaBarRootUIModel();

private:
	UFUNCTION(BlueprintCallable)
	void OnLevelReadyToPlay();

	UFUNCTION(BlueprintCallable)
	void OnStaminaValueChanged(UChargeableComponent* chargeableComponent, float value);

	// The reflected reference keeps the wrapper alive for the garbage collector.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	UHUDLevelReadyToPlayEventWrapper* _levelReadyWrapper;
};
