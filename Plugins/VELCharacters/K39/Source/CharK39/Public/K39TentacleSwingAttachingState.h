/*
 * Declares the attaching state as data: two montages for the survivor and one time limit. It adds
 * no function and no replicated value to the base state.
 */
#pragma once

#include "AnimationMontageDescriptor.h"
#include "CoreMinimal.h"
#include "K39BaseTentacleSwingState.h"
#include "K39TentacleSwingAttachingState.generated.h"

// The state of a tentacle swing in which the tentacle attaches, to a surface or a survivor.
UCLASS(Blueprintable)
class CHARK39_API UK39TentacleSwingAttachingState : public UK39BaseTentacleSwingState
{
	GENERATED_BODY()

public:
	UK39TentacleSwingAttachingState();

private:
	// Unreal accepts BlueprintReadWrite on a private property only with AllowPrivateAccess.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAttachingState", meta = (AllowPrivateAccess = "TRUE"))
	FAnimationMontageDescriptor _survivorReactionMontage;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAttachingState", meta = (AllowPrivateAccess = "TRUE"))
	FAnimationMontageDescriptor _survivorStruggleMontage;

	// Starts at 3.0, where both montage descriptors start empty.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAttachingState", meta = (AllowPrivateAccess = "TRUE"))
	float _maximumSurvivorHinderedTimeFailsafe;
};
