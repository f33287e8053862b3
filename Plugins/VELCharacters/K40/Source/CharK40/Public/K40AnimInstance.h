/*
 * Gives the animation graph four independent flags instead of one state, so having a projectile
 * and aiming a teleport can hold at once; they are protected, so unrelated C++ classes cannot set
 * them directly.
 */
#pragma once

#include "CoreMinimal.h"
#include "KillerAnimInstance.h"
#include "K40AnimInstance.generated.h"

// The K40 killer's animation: the flags its graph reads.
UCLASS(Blueprintable)
class UK40AnimInstance : public UKillerAnimInstance
{
	GENERATED_BODY()

public:
	CHARK40_API UK40AnimInstance();

protected:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40AnimInstance")
	bool _hasProjectile;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40AnimInstance")
	bool _isTeleportingTargeting;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40AnimInstance")
	bool _isTeleporting;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40AnimInstance")
	bool _isGrabbingSurvivorWithProjectile;
};
