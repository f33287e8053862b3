/*
 * Stores the outcome for both sides and the duration, and offers a text for it through a getter
 * that bindings can follow like a field.
 */
#pragma once

#include "CoreMinimal.h"
#include "EGameState.h"
#include "EKillerMatchResult.h"
#include "ViewModelBase.h"
#include "HudMatchResultRootVM.generated.h"

// The match result shown at the end, with the text that describes it.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UHudMatchResultRootVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UHudMatchResultRootVM();

	// The text has no property behind it, so no field write announces it: code that changes what
	// the text depends on must also broadcast this function.
	UFUNCTION(BlueprintCallable, BlueprintPure, FieldNotify)
	FText GetMatchResultText() const;

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isSlasher;

	// The two sides use different enum types, so their results are not interchangeable.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	EGameState _survivorResult;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	EKillerMatchResult _killerResult;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	float _duration;
};
