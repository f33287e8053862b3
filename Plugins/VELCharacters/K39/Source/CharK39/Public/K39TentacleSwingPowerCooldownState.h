/*
 * Declares the power cooldown state as data: the tags to take from the killer and a montage for
 * the survivor. Both start empty, and the state adds no replicated value or function to its base.
 */
#pragma once

#include "AnimationMontageDescriptor.h"
#include "CoreMinimal.h"
#include "GameplayTagContainer.h"
#include "K39BaseTentacleSwingState.h"
#include "K39TentacleSwingPowerCooldownState.generated.h"

// The state of a tentacle swing in which the whole power cools down.
UCLASS(Blueprintable)
class CHARK39_API UK39TentacleSwingPowerCooldownState : public UK39BaseTentacleSwingState
{
	GENERATED_BODY()

public:
	UK39TentacleSwingPowerCooldownState();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingPowerCooldownState", meta = (AllowPrivateAccess = "TRUE"))
	FGameplayTagContainer _killerStateTagsToRemove;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingPowerCooldownState", meta = (AllowPrivateAccess = "TRUE"))
	FAnimationMontageDescriptor _survivorStruggleMontage;
};
