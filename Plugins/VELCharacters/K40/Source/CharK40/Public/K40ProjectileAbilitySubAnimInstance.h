/*
 * Adds a recall flag to the killer's projectile animation layer, for the animation graph to branch
 * on.
 */
#pragma once

#include "CoreMinimal.h"
#include "KillerProjectileAbilitySubAnimInstance.h"
#include "K40ProjectileAbilitySubAnimInstance.generated.h"

// The K40 killer's projectile-ability animation layer.
UCLASS(Blueprintable)
class CHARK40_API UK40ProjectileAbilitySubAnimInstance : public UKillerProjectileAbilitySubAnimInstance
{
	GENERATED_BODY()

public:
	UK40ProjectileAbilitySubAnimInstance();

protected:
	// Not replicated, so each machine has to set its own copy.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40ProjectileAbilitySubAnimInstance")
	bool _isRecallingProjectile;
};
