/*
 * Declares the grab state as data: a status effect class and six montage descriptors. The killer
 * and the survivor have separate montages for success and failure, so both sides of the quick-time
 * event can be animated apart. The class starts null and the descriptors start empty, so a
 * Blueprint of the state has to fill them.
 */
#pragma once

#include "AnimationMontageDescriptor.h"
#include "CoreMinimal.h"
#include "K39BaseTentacleSwingState.h"
#include "Templates/SubclassOf.h"
#include "K39TentacleSwingGrabState.generated.h"

class UStatusEffect;

// The state of a tentacle swing in which the tentacle holds a survivor, with the quick-time event that follows.
UCLASS(Blueprintable)
class CHARK39_API UK39TentacleSwingGrabState : public UK39BaseTentacleSwingState
{
	GENERATED_BODY()

public:
	UK39TentacleSwingGrabState();

private:
	// TSubclassOf limits the choice to UStatusEffect and the classes derived from it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingGrabState", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<UStatusEffect> _k39SurvivorInfectedEffectClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingGrabState", meta = (AllowPrivateAccess = "TRUE"))
	FAnimationMontageDescriptor _killerGrabMontage;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingGrabState", meta = (AllowPrivateAccess = "TRUE"))
	FAnimationMontageDescriptor _quickTimeEventSuccessMontage;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingGrabState", meta = (AllowPrivateAccess = "TRUE"))
	FAnimationMontageDescriptor _quickTimeEventFailMontage;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingGrabState", meta = (AllowPrivateAccess = "TRUE"))
	FAnimationMontageDescriptor _quickTimeEventCooldownMontage;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingGrabState", meta = (AllowPrivateAccess = "TRUE"))
	FAnimationMontageDescriptor _survivorQTESuccessMontage;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingGrabState", meta = (AllowPrivateAccess = "TRUE"))
	FAnimationMontageDescriptor _survivorQTEFailMontage;
};
