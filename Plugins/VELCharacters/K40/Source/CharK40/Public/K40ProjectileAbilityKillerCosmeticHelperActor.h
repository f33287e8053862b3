/*
 * Passes the grab and recall moments of the killer's projectile on to Blueprint for display. The
 * five events have no C++ body and return nothing, so native code gets no answer from them.
 */
#pragma once

#include "CoreMinimal.h"
#include "ProjectileAbilityKillerCosmeticHelperActor.h"
#include "K40ProjectileAbilityKillerCosmeticHelperActor.generated.h"

class ASurvivor;

// The killer's presentation of the K40 projectile ability.
UCLASS(Blueprintable)
class AK40ProjectileAbilityKillerCosmeticHelperActor : public AProjectileAbilityKillerCosmeticHelperActor
{
	GENERATED_BODY()

public:
	CHARK40_API AK40ProjectileAbilityKillerCosmeticHelperActor();

protected:
	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_IsProjectileGrabbing(const bool isProjectileGrabbing);

	// Start and Stop form a pair: whatever a Blueprint begins for this survivor has to be ended in
	// Stop, which receives a survivor too.
	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnAxeGrabAvailable_Start(ASurvivor* attachedProjectileSurvivor);

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnAxeGrabAvailable_Stop(ASurvivor* attachedProjectileSurvivor);

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnProjectileRecalledEnd();

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnProjectileRecalledStart();
};
