/*
 * Runs a pooled, networked hazard through timed states. Authority_StartSpawning takes the
 * placement and the data asset, and a replicated start time gives clients a notify from which to
 * follow the sequence through erupting, vanishing and despawning. Overlaps have an authority-side
 * handler, and a reliable multicast carries a hit to the clients. The Cosmetic events leave the
 * visible side of each step to Blueprint.
 */
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "EK37FlamePillarState.h"
#include "Engine/HitResult.h"
#include "GameplayTagQuery.h"
#include "UObject/WeakObjectPtr.h"
#include "K37FlamePillar.generated.h"

class ASurvivor;
class UAkComponent;
class UAuthoritativePoolableActorComponent;
class UCapsuleComponent;
class UK37FlamePillarData;
class UK37VampireAbility;
class UPrimitiveComponent;

// A flame pillar of the vampire form: drawn from a pool, it spawns, erupts and hits the survivors
// that overlap it, then vanishes.
UCLASS(Blueprintable)
class CHARK37_API AK37FlamePillar : public AActor
{
	GENERATED_BODY()

public:
	AK37FlamePillar();
	void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

private:
	// UFUNCTION is needed to bind this to a dynamic overlap delegate, and the parameters have to
	// match that delegate's signature; changing either breaks the binding.
	UFUNCTION()
	void Authority_OnOverlap(UPrimitiveComponent* overlappedComponent, AActor* otherActor, UPrimitiveComponent* otherComp,
		int32 otherBodyIndex, bool bFromSweep, const FHitResult& sweepResult);

public:
	// Placement and data arrive with each use, not at construction, because a pooled actor can be
	// used many times.
	UFUNCTION(BlueprintCallable)
	void Authority_StartSpawning(const FTransform& spawnTransform, UK37FlamePillarData* flamePillarData);

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnDespawned();

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnFlamePillarHit(ASurvivor* survivor);

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnStartErupting();

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnStartSpawning();

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnStartVanishing();

private:
	UFUNCTION(BlueprintCallable)
	void Despawn();

public:
	UFUNCTION(BlueprintCallable, BlueprintPure)
	float GetDurationForFlamePillarState(EK37FlamePillarState state);

	UFUNCTION(BlueprintCallable, BlueprintPure)
	float GetPillarHeight() const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	float GetPillarRadius() const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	FHitResult GetPillarSpawnHitResult() const;

	// Called on the server, it runs there and on the clients for which the pillar is relevant;
	// called on a client, it runs only locally. The survivor can arrive as null on a client that
	// does not have that actor.
	UFUNCTION(BlueprintCallable, NetMulticast, Reliable)
	void Multicast_HitSurvivor(ASurvivor* survivor);

private:
	// By default Unreal raises a notify only when the received value differs from the local one,
	// so a reused pillar needs a new time stamp for clients to notice the new cycle.
	UFUNCTION(BlueprintCallable)
	void OnRep_StartSpawningTimeStamp();

	UFUNCTION(BlueprintCallable)
	void StartErupting();

	UFUNCTION(BlueprintCallable)
	void StartVanishing();

protected:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "K37FlamePillar")
	UAkComponent* _audioComponent;

private:
	// Not replicated, unlike the time stamp: each machine holds its own copy of the state.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37FlamePillar", meta = (AllowPrivateAccess = "TRUE"))
	EK37FlamePillarState _currentState;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "K37FlamePillar", meta = (AllowPrivateAccess = "TRUE"))
	UCapsuleComponent* _eruptionCapsuleHitbox;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Replicated, Category = "K37FlamePillar", meta = (AllowPrivateAccess = "TRUE"))
	UK37FlamePillarData* _flamePillarData;

	// A weak pointer does not keep the ability alive and becomes invalid once it is destroyed, so
	// check it before use.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Replicated, Category = "K37FlamePillar", meta = (AllowPrivateAccess = "TRUE"))
	TWeakObjectPtr<UK37VampireAbility> _owningVampireAbility;

	// One start time is enough to place a pillar in its sequence: if the first two states last 1
	// and 2 seconds, a pillar started 1.5 seconds ago is half a second into the second. That works
	// only when both sides measure against the same synchronised clock.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, ReplicatedUsing = OnRep_StartSpawningTimeStamp, Category = "K37FlamePillar",
		meta = (AllowPrivateAccess = "TRUE"))
	float _startSpawningTimeStamp;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Instanced, Category = "K37FlamePillar", meta = (AllowPrivateAccess = "TRUE"))
	UAuthoritativePoolableActorComponent* _authoritativePoolableActorComponent;

	// An empty tag query matches nothing in Unreal, so leaving this unset does not mean that it
	// accepts every survivor.
	UPROPERTY(EditAnywhere, Category = "K37FlamePillar")
	FGameplayTagQuery _canSurvivorBeAffectedQuery;
};
