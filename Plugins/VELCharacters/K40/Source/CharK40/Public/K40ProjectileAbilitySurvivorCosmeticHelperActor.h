/*
 * Hands a survivor's projectile states to Blueprint as three cosmetic events, each with a bool for
 * the new state.
 */
#pragma once

#include "CoreMinimal.h"
#include "SurvivorCosmeticHelperActor.h"
#include "K40ProjectileAbilitySurvivorCosmeticHelperActor.generated.h"

// A survivor's presentation of the K40 projectile ability.
UCLASS(Blueprintable)
class AK40ProjectileAbilitySurvivorCosmeticHelperActor : public ASurvivorCosmeticHelperActor
{
	GENERATED_BODY()

public:
	CHARK40_API AK40ProjectileAbilitySurvivorCosmeticHelperActor();

protected:
	// Has no C++ body: without a Blueprint implementation the call does nothing, and
	// BlueprintCosmetic keeps it off dedicated servers.
	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_IsBeingProjectileGrabbed(const bool isBeingProjectileGrabbed);

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnProjectileAttachmentChanged(const bool isAttached);

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnSurvivorHidingChanged(const bool isHiding);
};
