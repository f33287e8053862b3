/*
 * Builds the flame pillar actor and the defaults of its state, line-of-sight and size data. Each
 * pillar carries a pooling component, so one actor can serve several eruptions. Clients receive
 * its data, its owning ability and a start timestamp; the current state is not on that list, so a
 * change of state alone sends them nothing.
 */
#include "AkComponent.h"
#include "AuthoritativePoolableActorComponent.h"
#include "Components/CapsuleComponent.h"
#include "EK37FlamePillarState.h"
#include "FlamePillarExitGateMinigame.h"
#include "K37FlamePillar.h"
#include "K37FlamePillarAttackInteraction.h"
#include "K37FlamePillarData.h"
#include "K37FlamePillarLineOfSightTolerance.h"
#include "K37FlamePillarStateData.h"
#include "UObject/CoreNet.h"

FK37FlamePillarStateData::FK37FlamePillarStateData()
{
	PillarStateID = EK37FlamePillarState::NotSpawned;
	StateDuration = 0.0f;
}

FK37FlamePillarLineOfSightTolerance::FK37FlamePillarLineOfSightTolerance()
{
	Offset = FVector2D(0.0, 0.0);
	TraceExtension = 0.0f;
}

UK37FlamePillarData::UK37FlamePillarData()
{
	// A radius of 35 makes a pillar 70 units wide. With the vampire ability's default spacing of
	// 115, taken centre to centre, neighbours leave a gap of 45.
	_radius = 35.0f;
	_height = 200.0f;
	_verticalOffset = -25.0f;
}

AK37FlamePillar::AK37FlamePillar()
{
	// Default subobjects can be created only while the constructor runs; the same calls made
	// later, for example in BeginPlay, would fail.
	_audioComponent = CreateDefaultSubobject<UAkComponent>(TEXT("AudioComponent"));
	_eruptionCapsuleHitbox = CreateDefaultSubobject<UCapsuleComponent>(TEXT("CollisionCylinder"));
	_authoritativePoolableActorComponent = CreateDefaultSubobject<UAuthoritativePoolableActorComponent>(TEXT("PoolableActorComponent"));
	_currentState = EK37FlamePillarState::NotSpawned;
	// Minus one cannot be mistaken for a real game time, which counts up from zero. By default a
	// replicated property notifies clients only when its value changes, so a reused pillar needs a
	// new stamp to be noticed.
	_startSpawningTimeStamp = -1.0f;
}

void AK37FlamePillar::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	Super::GetLifetimeReplicatedProps(OutLifetimeProps);
	DOREPLIFETIME(AK37FlamePillar, _flamePillarData);
	DOREPLIFETIME(AK37FlamePillar, _owningVampireAbility);
	DOREPLIFETIME(AK37FlamePillar, _startSpawningTimeStamp);
}

void AK37FlamePillar::Authority_OnOverlap(UPrimitiveComponent* overlappedComponent, AActor* otherActor, UPrimitiveComponent* otherComp,
	int32 otherBodyIndex, bool bFromSweep, const FHitResult& sweepResult)
{
}

void AK37FlamePillar::Authority_StartSpawning(const FTransform& spawnTransform, UK37FlamePillarData* flamePillarData) {}

void AK37FlamePillar::Despawn() {}

float AK37FlamePillar::GetDurationForFlamePillarState(EK37FlamePillarState state)
{
	return 0.0f;
}

float AK37FlamePillar::GetPillarHeight() const
{
	return 0.0f;
}

float AK37FlamePillar::GetPillarRadius() const
{
	return 0.0f;
}

FHitResult AK37FlamePillar::GetPillarSpawnHitResult() const
{
	return FHitResult();
}

void AK37FlamePillar::Multicast_HitSurvivor_Implementation(ASurvivor* survivor) {}

void AK37FlamePillar::OnRep_StartSpawningTimeStamp() {}

void AK37FlamePillar::StartErupting() {}

void AK37FlamePillar::StartVanishing() {}

void AFlamePillarExitGateMinigame::Authority_SpawnFlamePillarAtLocation(const FVector& location) {}

UBoxComponent* AFlamePillarExitGateMinigame::GetExitArea() const
{
	return nullptr;
}
