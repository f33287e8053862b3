/*
 * Declares the Blueprint events through which the killer's power drives its visuals and sounds.
 * Native code calls an event, and the Blueprint subclass supplies the reaction; the events return
 * nothing, so presentation cannot feed a result back through them. They cover charging, launching,
 * movement, adjusting, the quick time event and the powerup mode with its withdrawal. Graphs bind
 * to them by exact name, so renaming one breaks the Blueprints that implement it.
 */
#pragma once

#include "CoreMinimal.h"
#include "K39TentacleCosmeticSettings.h"
#include "VELPlayerCosmeticHelperActor.h"
#include "K39KillerCosmeticHelperActor.generated.h"

// These types appear as pointers, so forward declarations suffice, whereas the cosmetic settings
// struct is a reflected parameter and its header is included.
class AK39TentaclesActor;
class ASurvivor;
class UKillerPowerElementsSpawnedDelegate;
class UPhysicalMaterial;

// The K39 killer's cosmetic actor: the power announces each moment of its presentation
// through these Blueprint events, declared by name as the registry orders them.
UCLASS(Blueprintable)
class CHARK39_API AK39KillerCosmeticHelperActor : public AVELPlayerCosmeticHelperActor
{
	GENERATED_BODY()

public:
	AK39KillerCosmeticHelperActor();

	// The header tool generates the body of such an event, so no C++ definition may be written for
	// it; a call does nothing if the Blueprint leaves it unimplemented.
	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnAdjustingAlmostComplete();

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnAdjustingStateEntered();

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnAdjustingTimeExpired();

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnCancelChargeTentacleSwing();

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnMovementStarted();

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnMovementStopped();

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnPowerCooldownEnded();

	// Passes the withdrawal state along with the mode, so a handler can present a mode that is
	// already running out when it is added.
	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnPowerUpModeAdded(bool inWithdrawal, float withdrawalTime);

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnPowerUpModeRemoved();

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnQuickTimeEventFailed();

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnQuickTimeEventSucceded();

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnRazoStarted();

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnRazoStopped();

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnStartChargeTentacleSwing();

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnSurvivorRemovedInfected(ASurvivor* survivor);

	// Takes both a survivor and surface details, so a handler should check the pointers before
	// use; the signature does not promise that either is set.
	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnTentacleAttached(
		ASurvivor* survivor, FVector location, bool isNonDamaging, UPhysicalMaterial* physicalMaterial, FVector surfaceNormal);

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnTentacleLaunched(const bool isSuccess);

	// A const reference shows up as an input pin in Blueprint, while a non-const one would become
	// an output.
	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnTentacleRetracting(const FVector& location);

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnTentacleSwingCancelled();

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnTentacleSwingCharged();

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnTentacleSwingEnded();

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnTentacleSwingEndedHitCollision();

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnVaultDamageSurvivor(ASurvivor* hitSurvivor);

	// The flag tells the handler whether powerup mode is still on, so the end of a withdrawal need
	// not be treated as the end of the mode.
	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnWithdrawalEnd(bool isInPowerupMode);

	// Neither pausing nor unpausing passes a time, so a handler that shows a countdown must keep
	// its own remainder from the value given at the start.
	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnWithdrawalPause();

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnWithdrawalStart(float withdrawalTime);

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnWithdrawalUnpause();

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_UpdateTentacle(const FK39TentacleCosmeticSettings& settings);

	// BlueprintPure gives the node no execution pin, so it is evaluated again for the nodes that
	// use it and must stay free of side effects.
	UFUNCTION(BlueprintPure)
	AK39TentaclesActor* GetTentaclesActor() const;

private:
	UPROPERTY(
		EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K39KillerCosmeticHelperActor", meta = (AllowPrivateAccess = "TRUE"))
	UKillerPowerElementsSpawnedDelegate* _killerPowerElementsSpawnedDelegate;
};
