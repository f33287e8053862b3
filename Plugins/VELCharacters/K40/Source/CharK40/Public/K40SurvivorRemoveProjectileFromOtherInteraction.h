#pragma once

#include "AnimationMontageDescriptor.h"
#include "CoreMinimal.h"
#include "K40SurvivorRemoveProjectileInteraction.h"
#include "K40SurvivorRemoveProjectileFromOtherInteraction.generated.h"

// A survivor removes the K40 projectile attached to another survivor, the target.
UCLASS(Blueprintable, EditInlineNew, meta = (BlueprintSpawnableComponent))
class UK40SurvivorRemoveProjectileFromOtherInteraction : public UK40SurvivorRemoveProjectileInteraction
{
	GENERATED_BODY()

public:
	CHARK40_API UK40SurvivorRemoveProjectileFromOtherInteraction();

private:
	// Played on the target: entering, while charging, leaving on success, leaving on failure.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SurvivorRemoveProjectileFromOtherInteraction",
		meta = (AllowPrivateAccess = "TRUE"))
	FAnimationMontageDescriptor _targetPlayerInMontage;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SurvivorRemoveProjectileFromOtherInteraction",
		meta = (AllowPrivateAccess = "TRUE"))
	FAnimationMontageDescriptor _targetPlayerUpdateMontage;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SurvivorRemoveProjectileFromOtherInteraction",
		meta = (AllowPrivateAccess = "TRUE"))
	FAnimationMontageDescriptor _targetPlayerExitSuccessMontage;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SurvivorRemoveProjectileFromOtherInteraction",
		meta = (AllowPrivateAccess = "TRUE"))
	FAnimationMontageDescriptor _targetPlayerExitFailMontage;

	// Played on the survivor who removes the projectile, when it fails.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SurvivorRemoveProjectileFromOtherInteraction",
		meta = (AllowPrivateAccess = "TRUE"))
	FAnimationMontageDescriptor _interactingPlayerExitFailMontage;
};
