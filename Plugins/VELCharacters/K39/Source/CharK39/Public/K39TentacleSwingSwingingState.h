/*
 * Declares the swinging state: field-of-view curves, tag sets and a distance threshold as editable
 * data, with one handler that takes a range change as a bool. None of the fields is replicated.
 */
#pragma once

#include "CoreMinimal.h"
#include "GameplayTagContainer.h"
#include "K39BaseTentacleSwingState.h"
#include "K39TentacleSwingSwingingState.generated.h"

class UCurveFloat;

// The state of a tentacle swing in which the killer is pulled along the tentacle.
UCLASS(Blueprintable)
class CHARK39_API UK39TentacleSwingSwingingState : public UK39BaseTentacleSwingState
{
	GENERATED_BODY()

public:
	UK39TentacleSwingSwingingState();

private:
	// Private, yet a UFUNCTION, so a dynamic delegate or a Blueprint can still reach it by
	// reflection.
	UFUNCTION(BlueprintCallable)
	void OnSurvivorInOwnerRangeChanged(const bool inRange);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingSwingingState", meta = (AllowPrivateAccess = "TRUE"))
	UCurveFloat* _fovCurve;

	// A second curve beside the plain one, so the powered-up swing can have its own; both start
	// null.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingSwingingState", meta = (AllowPrivateAccess = "TRUE"))
	UCurveFloat* _fovCurvePoweredUp;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingSwingingState", meta = (AllowPrivateAccess = "TRUE"))
	FGameplayTagContainer _allowedInteractionSemanticTagsDuringSwing;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingSwingingState", meta = (AllowPrivateAccess = "TRUE"))
	FGameplayTagContainer _ignoreCollisionWithPlayerTags;

	// Starts at 200.0.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingSwingingState", meta = (AllowPrivateAccess = "TRUE"))
	float _endSwingDestinationDistanceThreshold;
};
