#pragma once

#include "CoreMinimal.h"
#include "KillerAbilityComponent.h"
#include "Templates/SubclassOf.h"
#include "K40SecuritySystemAbility.generated.h"

class AActor;
class AK40SecurityCorridor;
class AK40SecurityDoor;
class UChargeableComponent;
class UK40KillerRevealComponent;
class UK40SecurityDoorKillerTeleportInteraction;
class UK40SurvivorInOfficeStatusEffect;
class UStatusEffect;
class UTargetableComponent;
class UTargetingComponent;

// The K40 killer's security system: its doors, the office corridor, the battery
// that powers it, the door-to-door teleport and the effects it applies.
UCLASS(Blueprintable, meta = (BlueprintSpawnableComponent))
class UK40SecuritySystemAbility : public UKillerAbilityComponent
{
	GENERATED_BODY()

public:
	CHARK40_API UK40SecuritySystemAbility();

	void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

	UFUNCTION(BlueprintCallable)
	void Authority_OnBatteryPowerChargeChanged(
		UChargeableComponent* chargeableComponent, float percentCompletionChange, float totalPercentComplete);

	UFUNCTION(BlueprintCallable)
	void Authority_OnBatteryPowerCompletionStateChanged(bool completed, const TArray<AActor*>& instigatorsForCompletion);

private:
	UFUNCTION(BlueprintCallable)
	void Cosmetic_OnBatteryPowerChargeChanged(UChargeableComponent* chargeableComponent, float totalPercentComplete);

	UFUNCTION(BlueprintCallable)
	void OnRep_BatteryPowerChargeableComponent() const;

	UFUNCTION(BlueprintCallable)
	void OnRep_TeleportTargets();

protected:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecuritySystemAbility")
	TSubclassOf<UStatusEffect> _survivorTryingToRevealKillerEffectClass;

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecuritySystemAbility", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<AK40SecurityCorridor> _securityCorridorClassToSpawn;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K40SecuritySystemAbility", meta = (AllowPrivateAccess = "TRUE"))
	AK40SecurityCorridor* _securityCorridor;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecuritySystemAbility", meta = (AllowPrivateAccess = "TRUE"))
	FTransform _securityCorridorTransform;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K40SecuritySystemAbility", meta = (AllowPrivateAccess = "TRUE"))
	TArray<AK40SecurityDoor*> _securityDoors;

	// The killer's side of the doors first, then the survivors'.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecuritySystemAbility", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<UTargetableComponent> _securityDoorTargetableComponentClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecuritySystemAbility", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<UTargetableComponent> _survivorSecurityDoorTargetableComponentClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecuritySystemAbility", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<UTargetingComponent> _securityDoorTargetingComponentClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecuritySystemAbility", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<UTargetingComponent> _survivorSecurityDoorTargetingComponentClass;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Instanced, Category = "K40SecuritySystemAbility",
		meta = (AllowPrivateAccess = "TRUE"))
	UTargetingComponent* _securityDoorTargetingComponent;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, ReplicatedUsing = OnRep_TeleportTargets,
		Category = "K40SecuritySystemAbility", meta = (AllowPrivateAccess = "TRUE"))
	TArray<UTargetableComponent*> _teleportTargets;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecuritySystemAbility", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<UK40SecurityDoorKillerTeleportInteraction> _killerTeleportInteractionClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Replicated, Category = "K40SecuritySystemAbility",
		meta = (AllowPrivateAccess = "TRUE"))
	UK40SecurityDoorKillerTeleportInteraction* _killerTeleportInteraction;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecuritySystemAbility", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<UK40KillerRevealComponent> _killerRevealComponentClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Replicated, Category = "K40SecuritySystemAbility",
		meta = (AllowPrivateAccess = "TRUE"))
	UK40KillerRevealComponent* _killerRevealComponent;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, ReplicatedUsing = OnRep_BatteryPowerChargeableComponent,
		Category = "K40SecuritySystemAbility", meta = (AllowPrivateAccess = "TRUE"))
	UChargeableComponent* _batteryPowerChargeableComponent;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecuritySystemAbility", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<UK40SurvivorInOfficeStatusEffect> _survivorInOfficeStatusEffectClassToSpawn;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecuritySystemAbility", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<UStatusEffect> _killerUsingSecurityDoorsStatusEffectClassToSpawn;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecuritySystemAbility", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<UStatusEffect> _killerUsingSecurityDoorsLingeringStatusEffectClassToSpawn;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecuritySystemAbility", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<UStatusEffect> _killerRevealEffectClassToSpawn;
};
