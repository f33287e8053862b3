/*
 * Builds the scent particle actor and the component that spawns such particles. The spawner owns
 * an actor pool and each particle carries the poolable component, so an actor can be used again
 * for a later particle. Both replicate a reference to the wolf ability; the particle also shares
 * its placement, its survivor, its lifetime timer and whether it was collected. A reused particle
 * needs all of that state set afresh, or clients would keep values from its last use.
 */
#include "AuthoritativeActorPoolComponent.h"
#include "AuthoritativePoolableActorComponent.h"
#include "Components/SceneComponent.h"
#include "Components/SphereComponent.h"
#include "Components/StaticMeshComponent.h"
#include "K37ActivateOnTrackedSurvivorsStrategy.h"
#include "K37OnScentTrailParticleCollectedTimedStatusEffect.h"
#include "K37ScentParticleSpawningData.h"
#include "K37ScentTrailParticle.h"
#include "K37ScentTrailParticleOutlineUpdateStrategy.h"
#include "K37SurvivorScentTrailParticleSpawner.h"
#include "UObject/CoreNet.h"
#include "VELAuraComponent.h"

AK37ScentTrailParticle::AK37ScentTrailParticle()
{
	// The text name is a subobject's identity within its actor. Two equal names would clash at
	// construction, and derived Blueprints save their edits against the name, so renaming one can
	// lose those edits.
	_rootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("RootComponent"));
	_staticMesh = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("StaticMesh"));
	_particleCollectionZone = CreateDefaultSubobject<USphereComponent>(TEXT("ParticleCollectionZone"));
	_outlineComponent = CreateDefaultSubobject<UVELAuraComponent>(TEXT("OutlineComponent"));
	_outlineUpdateStrategy = CreateDefaultSubobject<UK37ScentTrailParticleOutlineUpdateStrategy>(TEXT("OutlineUpdateStrategy"));
	_authoritativePoolableActorComponent = CreateDefaultSubobject<UAuthoritativePoolableActorComponent>(TEXT("PoolableActorComponent"));
	_isCollected = false;
}

void AK37ScentTrailParticle::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	Super::GetLifetimeReplicatedProps(OutLifetimeProps);
	DOREPLIFETIME(AK37ScentTrailParticle, _spawningData);
	DOREPLIFETIME(AK37ScentTrailParticle, _isCollected);
	// The ability and the survivor are sent as object references, which can be null on a client
	// until the object exists there. Client code that reacts to the spawning data should not count
	// on either being set.
	DOREPLIFETIME(AK37ScentTrailParticle, _owningWolfAbility);
	DOREPLIFETIME(AK37ScentTrailParticle, _owningSurvivor);
	DOREPLIFETIME(AK37ScentTrailParticle, _lifetimeTimer);
}

float AK37ScentTrailParticle::GetScentTrailAngle()
{
	return 0.0f;
}

void AK37ScentTrailParticle::OnRep_SpawningData() {}

void AK37ScentTrailParticle::OnRep_LifetimeTimer() {}

void AK37ScentTrailParticle::OnScentParticleCollisionZoneOverlapped(UPrimitiveComponent* overlappedComponent, AActor* otherActor,
	UPrimitiveComponent* otherComp, int32 otherBodyIndex, bool bFromSweep, const FHitResult& sweepResult)
{
}

void AK37ScentTrailParticle::OnScentTrailParticleAcquiredChanged(const bool isAcquired) {}

FK37ScentParticleSpawningData::FK37ScentParticleSpawningData()
{
	// Unreal's default vector and rotator constructors leave their fields uninitialised, so the
	// zeroes have to be written out.
	Location = FVector::ZeroVector();
	Rotation = FRotator::ZeroRotator();
}

UK37SurvivorScentTrailParticleSpawner::UK37SurvivorScentTrailParticleSpawner(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Creating the pool along with its owner means it already exists before the first particle is
	// requested.
	_authoritativeScentParticlePool = CreateDefaultSubobject<UAuthoritativeActorPoolComponent>(TEXT("ScentParticlePool"));
	_scentParticleSpawnTimerRemainingTime = 0.0f;
}

void UK37SurvivorScentTrailParticleSpawner::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	Super::GetLifetimeReplicatedProps(OutLifetimeProps);
	DOREPLIFETIME(UK37SurvivorScentTrailParticleSpawner, _wolfAbility);
	DOREPLIFETIME(UK37SurvivorScentTrailParticleSpawner, _scentParticleSpawnTimerRemainingTime);
}

void UK37SurvivorScentTrailParticleSpawner::Authority_OnIsRunningAndMovingChanged(const bool isRunningAndMoving) {}

void UK37SurvivorScentTrailParticleSpawner::OnRep_ScentParticleSpawnTimerRemainingTime() const {}
