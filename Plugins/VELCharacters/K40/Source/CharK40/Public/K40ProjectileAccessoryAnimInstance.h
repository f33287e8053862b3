/*
 * Holds the state that the accessory's animation graph reads, as flags for the removal under way
 * and flags for how it ended.
 */
#pragma once

#include "CoreMinimal.h"
#include "SurvivorDynamicAccessoryAnimInstance.h"
#include "K40ProjectileAccessoryAnimInstance.generated.h"

// The K40 projectile as an accessory on a survivor: what happens to it now, then how it left.
UCLASS(Blueprintable)
class CHARK40_API UK40ProjectileAccessoryAnimInstance : public USurvivorDynamicAccessoryAnimInstance
{
	GENERATED_BODY()

public:
	UK40ProjectileAccessoryAnimInstance();

protected:
	// Nothing in the type excludes the flag for removal by another, so the graph needs a fixed
	// priority if both are set.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40ProjectileAccessoryAnimInstance")
	bool _isBeingRemovedBySelf;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40ProjectileAccessoryAnimInstance")
	bool _isBeingRemovedByOther;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40ProjectileAccessoryAnimInstance")
	bool _isBeingProjectileGrabbed;

	// Past-tense flags outlast the action; clear them before the accessory is used again, or the
	// old ending still shows.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40ProjectileAccessoryAnimInstance")
	bool _wasRemovedBySelf;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40ProjectileAccessoryAnimInstance")
	bool _wasRemovedByOtherSurvivor;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40ProjectileAccessoryAnimInstance")
	bool _wasRecalledByKiller;
};
