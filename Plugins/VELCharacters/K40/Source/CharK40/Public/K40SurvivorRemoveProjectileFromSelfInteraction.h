#pragma once

#include "AnimationMontageDescriptor.h"
#include "CoreMinimal.h"
#include "K40SurvivorRemoveProjectileInteraction.h"
#include "K40SurvivorRemoveProjectileFromSelfInteraction.generated.h"

// A survivor removes the K40 projectile attached to themselves.
UCLASS(Blueprintable, EditInlineNew, meta = (BlueprintSpawnableComponent))
class UK40SurvivorRemoveProjectileFromSelfInteraction : public UK40SurvivorRemoveProjectileInteraction
{
	GENERATED_BODY()

public:
	CHARK40_API UK40SurvivorRemoveProjectileFromSelfInteraction();

private:
	UPROPERTY(
		EditAnywhere, BlueprintReadWrite, Category = "K40SurvivorRemoveProjectileFromSelfInteraction", meta = (AllowPrivateAccess = "TRUE"))
	FAnimationMontageDescriptor _exitMontageFail;
};
