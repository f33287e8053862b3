/*
 * Passes infection changes and reticle updates on to Blueprint, which draws them, and keeps a
 * run-time reference to the delegate object for spawned power elements.
 */
#pragma once

#include "CoreMinimal.h"
#include "SurvivorCosmeticHelperActor.h"
#include "K39SurvivorCosmeticHelperActor.generated.h"

class ASurvivor;
class UKillerPowerElementsSpawnedDelegate;

// A survivor's cosmetic actor for the K39 killer: the infection and the reticle aimed at the survivor.
UCLASS(Blueprintable)
class AK39SurvivorCosmeticHelperActor : public ASurvivorCosmeticHelperActor
{
	GENERATED_BODY()

public:
	CHARK39_API AK39SurvivorCosmeticHelperActor();

protected:
	// Like the other two events here, its body belongs in Blueprint: C++ may call it but must not
	// define it, and without a Blueprint body the call does nothing.
	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnInfectedAdded();

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnInfectedRemoved();

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnUpdateTargetingReticle(
		const FVector& location, ASurvivor* targetedSurvivor, const bool isNonDamagingSwing, const FVector& surfaceNormal);

private:
	UPROPERTY(
		EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K39SurvivorCosmeticHelperActor", meta = (AllowPrivateAccess = "TRUE"))
	UKillerPowerElementsSpawnedDelegate* _killerPowerElementsSpawnedDelegate;
};
