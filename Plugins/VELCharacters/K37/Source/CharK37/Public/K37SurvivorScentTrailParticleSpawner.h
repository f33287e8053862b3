/*
 * Reacts to the survivor starting or stopping to run, and holds both the particle pool and the
 * time left until a spawn. The ability link and the remaining time are replicated; the pool
 * reference is not, which leaves drawing particles to the server.
 */
#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "UObject/WeakObjectPtr.h"
#include "K37SurvivorScentTrailParticleSpawner.generated.h"

class UAuthoritativeActorPoolComponent;
class UK37WolfAbility;

// On a survivor: spawns scent-trail particles from its own pool while the survivor runs.
UCLASS(Blueprintable, meta = (BlueprintSpawnableComponent))
class CHARK37_API UK37SurvivorScentTrailParticleSpawner : public UActorComponent
{
	GENERATED_BODY()

public:
	UK37SurvivorScentTrailParticleSpawner(const FObjectInitializer& ObjectInitializer);
	void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

private:
	// Called for both changes, so false has to halt what true set going.
	UFUNCTION(BlueprintCallable)
	void Authority_OnIsRunningAndMovingChanged(const bool isRunningAndMoving);

	// Being const, this notify cannot change the component's own plain fields.
	UFUNCTION(BlueprintCallable)
	void OnRep_ScentParticleSpawnTimerRemainingTime() const;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "K37SurvivorScentTrailParticleSpawner",
		meta = (AllowPrivateAccess = "TRUE"))
	UAuthoritativeActorPoolComponent* _authoritativeScentParticlePool;

	// Weak, because the ability sits on the killer's side and may disappear before this component
	// does; check it before each use.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Replicated, Category = "K37SurvivorScentTrailParticleSpawner",
		meta = (AllowPrivateAccess = "TRUE"))
	TWeakObjectPtr<UK37WolfAbility> _wolfAbility;

	// Sent as a plain number, so between updates a client holds the last value received and not a
	// running countdown.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, ReplicatedUsing = OnRep_ScentParticleSpawnTimerRemainingTime,
		Category = "K37SurvivorScentTrailParticleSpawner", meta = (AllowPrivateAccess = "TRUE"))
	float _scentParticleSpawnTimerRemainingTime;
};
