/*
 * Places a pooled actor in the world, times its life and records whether it was collected.
 * Placement, collected flag, owners and timer are replicated; placement and timer also have
 * notifies, so clients can react when they arrive. The Cosmetic_ events leave the visible side to
 * Blueprint. Because a pool reuses its actors, each new use has to clear what the last one left
 * behind, such as _isCollected.
 */
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Engine/HitResult.h"
#include "K37ScentParticleSpawningData.h"
#include "UObject/WeakObjectPtr.h"
#include "K37ScentTrailParticle.generated.h"

class ASurvivor;
class UAuthoritativePoolableActorComponent;
class UK37ScentTrailParticleOutlineUpdateStrategy;
class UK37WolfAbility;
class UPrimitiveComponent;
class USceneComponent;
class USphereComponent;
class UStaticMeshComponent;
class UTimerObject;
class UVELAuraComponent;

// A particle of a survivor's scent trail: drawn from the survivor's pool, it lives for a time
// unless the wolf collects it first.
UCLASS(Blueprintable)
class CHARK37_API AK37ScentTrailParticle : public AActor
{
	GENERATED_BODY()

public:
	AK37ScentTrailParticle();
	// The five fields marked Replicated or ReplicatedUsing each need an entry here, or the engine
	// will not send them. The override must also call Super, or the parent's fields are lost.
	void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

protected:
	// BlueprintCosmetic keeps these events off dedicated servers, so no game state may depend on
	// them. Without a Blueprint implementation the call does nothing.
	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnScentTrailParticleSpawned();

	// Separate from the lifetime event, so that the two ways a particle can end may look
	// different.
	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnScentTrailParticleCollected();

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnScentTrailParticleLifetimeEnded();

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnVisibilityChanged(bool isVisible);

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_UpdateScentTrailParticleLifetimeState(float remainingTimerPercent);

	UFUNCTION(BlueprintCallable, BlueprintPure)
	float GetScentTrailAngle();

private:
	// Runs on clients when a changed _spawningData arrives. The engine does not call a C++ notify
	// on the server, which must do the same step itself if it needs it. A particle reused at
	// exactly the same place and angle sends no change, so no notify follows.
	UFUNCTION(BlueprintCallable)
	void OnRep_SpawningData();

	// Fires when the timer reference changes, not when values inside the timer object do.
	UFUNCTION(BlueprintCallable)
	void OnRep_LifetimeTimer();

	// The parameters have to match the begin-overlap delegate of UPrimitiveComponent, and
	// UFUNCTION is required because dynamic delegates bind by function name.
	UFUNCTION()
	void OnScentParticleCollisionZoneOverlapped(UPrimitiveComponent* overlappedComponent, AActor* otherActor,
		UPrimitiveComponent* otherComp, int32 otherBodyIndex, bool bFromSweep, const FHitResult& sweepResult);

	// Covers both directions of the pool's traffic: true when the particle is taken out, false
	// when it goes back.
	UFUNCTION(BlueprintCallable)
	void OnScentTrailParticleAcquiredChanged(const bool isAcquired);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "K37ScentTrailParticle", meta = (AllowPrivateAccess = "TRUE"))
	USceneComponent* _rootComponent;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "K37ScentTrailParticle", meta = (AllowPrivateAccess = "TRUE"))
	UStaticMeshComponent* _staticMesh;

	// Kept apart from the mesh, so the collecting distance can differ from the visible size.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "K37ScentTrailParticle", meta = (AllowPrivateAccess = "TRUE"))
	USphereComponent* _particleCollectionZone;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "K37ScentTrailParticle", meta = (AllowPrivateAccess = "TRUE"))
	UVELAuraComponent* _outlineComponent;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "K37ScentTrailParticle", meta = (AllowPrivateAccess = "TRUE"))
	UK37ScentTrailParticleOutlineUpdateStrategy* _outlineUpdateStrategy;

	// Transient and editable on instances only, unlike the components above, so it is runtime
	// state and not a class default.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Instanced, Category = "K37ScentTrailParticle",
		meta = (AllowPrivateAccess = "TRUE"))
	UAuthoritativePoolableActorComponent* _authoritativePoolableActorComponent;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, ReplicatedUsing = OnRep_SpawningData, Category = "K37ScentTrailParticle",
		meta = (AllowPrivateAccess = "TRUE"))
	FK37ScentParticleSpawningData _spawningData;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Replicated, Category = "K37ScentTrailParticle", meta = (AllowPrivateAccess = "TRUE"))
	bool _isCollected;

	// A component: an instanced reference without saying so.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Replicated, Category = "K37ScentTrailParticle", meta = (AllowPrivateAccess = "TRUE"))
	TWeakObjectPtr<UK37WolfAbility> _owningWolfAbility;

	// Reads as null on a client that does not know the survivor yet, and again once the survivor
	// is gone.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Replicated, Category = "K37ScentTrailParticle", meta = (AllowPrivateAccess = "TRUE"))
	TWeakObjectPtr<ASurvivor> _owningSurvivor;

	// Only the reference travels with this property; a client can resolve it only if the timer
	// object itself is known over the network.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Instanced, ReplicatedUsing = OnRep_LifetimeTimer,
		Category = "K37ScentTrailParticle", meta = (AllowPrivateAccess = "TRUE"))
	UTimerObject* _lifetimeTimer;
};
