/*
 * Configures and tracks the projectile once it has struck something. The class properties are set
 * by content and name what to create: projectiles, survivor effects and interactions. The
 * transient properties hold what exists at run time and are not saved. Of these, the attacher
 * components, the actor carrying the projectile and the in-range flag are replicated, while the
 * pool and the terror radius actor are references each machine has to fill for itself. The OnRep
 * functions let clients react when the replicated references change.
 */
#pragma once

#include "CoreMinimal.h"
#include "KillerProjectileAbility.h"
#include "Templates/SubclassOf.h"
#include "K40ProjectileAbility.generated.h"

class AActor;
class AK40AttachedTerrorRadius;
class AK40EnvironmentAttachedProjectile;
class UFloatValueStrategy;
class UInteractionAttacherComponent;
class UInteractionDefinition;
class ULocalActorPoolComponent;
class UStatusEffect;

// The K40 killer's thrown projectile: the classes it spawns and the replicated
// state of a projectile stuck in the world or on a survivor.
UCLASS(Blueprintable, meta = (BlueprintSpawnableComponent))
class UK40ProjectileAbility : public UKillerProjectileAbility
{
	GENERATED_BODY()

public:
	CHARK40_API UK40ProjectileAbility();

	// Registers the replicated properties with the engine. The five declared in this class must
	// each be listed in it, and the parent's version called too, or clients never receive the
	// values left out.
	void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

private:
	// Cheats: sent to every machine and accepted unchecked.
	UFUNCTION(BlueprintCallable, NetMulticast, Reliable)
	void Multicast_Cheat_UseProjectileTeleportThroughDoor(const bool isUsingProjectileTeleportThroughDoor);

	UFUNCTION(BlueprintCallable, NetMulticast, Reliable)
	void Multicast_Cheat_UseProjectileTerrorRadius(const bool isUsingProjectileTerrorRadius);

	// The parameter is the value held before the update, which lets a client undo its work on the
	// old actor before turning to the new one. If the projectile goes from survivor A to nobody,
	// the parameter is A and the property is already null.
	UFUNCTION(BlueprintCallable)
	void OnRep_AttachedProjectileActor(AActor* oldActorWithAttachedProjectile);

	UFUNCTION(BlueprintCallable)
	void OnRep_SurvivorOtherAttacherComponent();

	UFUNCTION(BlueprintCallable)
	void OnRep_SurvivorSelfAttacherComponent();

protected:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "K40ProjectileAbility")
	UFloatValueStrategy* _environmentAttachedProjectileAoEDuration;

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40ProjectileAbility", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<UStatusEffect> _blindnessProtectionStatusEffectClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40ProjectileAbility", meta = (AllowPrivateAccess = "TRUE"))
	TArray<TSubclassOf<UStatusEffect>> _attachedProjectileSurvivorEffectClassesToSpawn;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40ProjectileAbility", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<UInteractionDefinition> _removeAttachedProjectileSelfInteractionClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40ProjectileAbility", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<UInteractionDefinition> _removeAttachedProjectileOtherInteractionClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40ProjectileAbility", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<UInteractionDefinition> _pickupAttachedProjectileInteractionClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40ProjectileAbility", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<UInteractionDefinition> _recallProjectileInteractionClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40ProjectileAbility", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<AK40EnvironmentAttachedProjectile> _environmentAttachedProjectileClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "K40ProjectileAbility", meta = (AllowPrivateAccess = "TRUE"))
	UFloatValueStrategy* _attachedTerrorRadiusEmitterRadius;

	// Shares its base type with the environment class above, so both variants offer the same
	// cosmetic events and a change to that base reaches both.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40ProjectileAbility", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<AK40EnvironmentAttachedProjectile> _survivorAttachedProjectileClass;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Instanced, Transient, ReplicatedUsing = OnRep_SurvivorSelfAttacherComponent,
		Category = "K40ProjectileAbility", meta = (AllowPrivateAccess = "TRUE"))
	UInteractionAttacherComponent* _survivorSelfAttacherComponent;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Instanced, Transient, ReplicatedUsing = OnRep_SurvivorOtherAttacherComponent,
		Category = "K40ProjectileAbility", meta = (AllowPrivateAccess = "TRUE"))
	UInteractionAttacherComponent* _survivorOtherAttacherComponent;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, ReplicatedUsing = OnRep_AttachedProjectileActor,
		Category = "K40ProjectileAbility", meta = (AllowPrivateAccess = "TRUE"))
	AActor* _actorWithAttachedProjectile;

	// Replicated without a notification: clients get new values silently, so client code has to
	// read the flag when it needs it rather than wait for a call.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Replicated, Category = "K40ProjectileAbility",
		meta = (AllowPrivateAccess = "TRUE"))
	bool _isAttachedProjectileSurvivorInRange;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Replicated, Category = "K40ProjectileAbility", meta = (AllowPrivateAccess = "TRUE"))
	bool _isWaitingForAutomaticRecallOrCooldown;

	UPROPERTY(
		EditInstanceOnly, BlueprintReadWrite, Instanced, Transient, Category = "K40ProjectileAbility", meta = (AllowPrivateAccess = "TRUE"))
	ULocalActorPoolComponent* _environmentAttachedProjectilePool;

	// Not replicated, so a null here on one machine says nothing about the others.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K40ProjectileAbility", meta = (AllowPrivateAccess = "TRUE"))
	AK40AttachedTerrorRadius* _attachedTerrorRadius;
};
