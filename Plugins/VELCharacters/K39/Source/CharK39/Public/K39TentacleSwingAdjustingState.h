/*
 * Declares the adjusting state as data: three tag sets and a speed curve, set in a Blueprint. It
 * adds no replicated value of its own; the ability data, state tags and modifier flags come from
 * the base state.
 */
#pragma once

#include "CoreMinimal.h"
#include "GameplayTagContainer.h"
#include "K39BaseTentacleSwingState.h"
#include "K39TentacleSwingAdjustingState.generated.h"

class UCurveFloat;

// The state of a tentacle swing in which the killer adjusts after landing and may slide.
UCLASS(Blueprintable)
class CHARK39_API UK39TentacleSwingAdjustingState : public UK39BaseTentacleSwingState
{
	GENERATED_BODY()

public:
	UK39TentacleSwingAdjustingState();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAdjustingState", meta = (AllowPrivateAccess = "TRUE"))
	FGameplayTagContainer _slidingStateTags;

	// Null until a Blueprint names a curve.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAdjustingState", meta = (AllowPrivateAccess = "TRUE"))
	UCurveFloat* _slidingSpeedCurve;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAdjustingState", meta = (AllowPrivateAccess = "TRUE"))
	FGameplayTagContainer _allowedInteractionSemanticTagsDuringAdjusting;

	// Kept apart from the set above, so the two cases can allow different interactions.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAdjustingState", meta = (AllowPrivateAccess = "TRUE"))
	FGameplayTagContainer _allowedInteractionSemanticTagsDuringNotRecentlySwinging;
};
