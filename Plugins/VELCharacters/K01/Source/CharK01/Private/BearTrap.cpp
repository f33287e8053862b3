/*
 * Creates the parts of a bear trap, gives it its starting state and tells Unreal which of its
 * values travel from server to clients. The constructor runs for the class default object as well
 * as for spawned traps, so what it sets are defaults that a Blueprint may override. Of the fields
 * declared by the trap itself, the self-untrap counter and the owning player state are replicated;
 * the trapped player and the safety-zone flag stay local to each machine. The killer component's
 * two remote calls arrive in functions ending in _Implementation.
 */
#include "AnimationMontageSlave.h"
#include "BearTrap.h"
#include "BearTrapAuraUpdateStrategy.h"
#include "BearTrapKillerComponent.h"
#include "BoxPlayerOverlapComponent.h"
#include "CapsulePlayerOverlapComponent.h"
#include "Components/BoxComponent.h"
#include "Components/SphereComponent.h"
#include "MontagePlayer.h"
#include "UObject/CoreNet.h"
#include "VELAuraComponent.h"
#include "VELNavModifierComponent.h"

// The components are neither attached nor set up here: the trap's Blueprint does that.
ABearTrap::ABearTrap()
{
	// CreateDefaultSubobject works only inside a constructor, and its names must be unique within
	// the trap. Blueprints store their overrides under these names, so renaming one, even "Outline
	// Component" to match _auraComponent, can lose the settings saved for it.
	_interactionVolume = CreateDefaultSubobject<UBoxPlayerOverlapComponent>(TEXT("Interaction Volume"));
	_trapPlayerDetectionZone = CreateDefaultSubobject<UCapsulePlayerOverlapComponent>(TEXT("Trap Player Detection Zone"));
	_killerSafetyZoneComponent = CreateDefaultSubobject<UBoxComponent>(TEXT("Killer Safety Zone Component"));
	_auraComponent = CreateDefaultSubobject<UVELAuraComponent>(TEXT("Outline Component"));
	_auraUpdateStrategy = CreateDefaultSubobject<UBearTrapAuraUpdateStrategy>(TEXT("Outline Update Strategy"));
	_mapActorCollision = CreateDefaultSubobject<USphereComponent>(TEXT("Map Actor Collision"));
	_trapBlocker = CreateDefaultSubobject<USphereComponent>(TEXT("Trap Blocker"));
	_montagePlayer = CreateDefaultSubobject<UMontagePlayer>(TEXT("Montage Player Component"));
	_dangerNavModifierComponent = CreateDefaultSubobject<UVELNavModifierComponent>(TEXT("DangerNavModifierComponent"));
	// The trap starts with the trapper counted as outside the zone, before any overlap event has
	// been received.
	_isTrapperOutOfSafetyZone = true;
	// The limit and the counter are separate values: a new trap has a limit of 6 but 0 attempts
	// remaining, because nothing here copies one into the other.
	_maximumAttemptsForSelfUntrap = 6;
	_selfUntrapAttemptsRemaining = 0;
	_animationMontageSlave = CreateDefaultSubobject<UAnimationMontageSlave>(TEXT("Animation Montage Slave"));
}

void ABearTrap::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	// The parent call keeps the inherited properties replicating; without it only the two below
	// would be registered.
	Super::GetLifetimeReplicatedProps(OutLifetimeProps);
	// Each field marked Replicated or ReplicatedUsing in the header needs its line here.
	// DOREPLIFETIME adds no condition, so both values go to every client that receives the trap.
	DOREPLIFETIME(ABearTrap, _selfUntrapAttemptsRemaining);
	DOREPLIFETIME(ABearTrap, _owningPlayerState);
}

void ABearTrap::Authority_ImposeRevealAuraEffect(ASurvivor* survivor) const {}

void ABearTrap::Authority_TrySetOwningPawn(APawn* pawn) {}

UBearTrapAnimInstance* ABearTrap::GetAnimInstance() const
{
	return nullptr;
}

int32 ABearTrap::GetMaximumAttemptsForSelfUntrap() const
{
	return 0;
}

int32 ABearTrap::GetSelfUntrapAttemptsRemaining() const
{
	return 0;
}

AVELPlayer* ABearTrap::GetTrappedPlayer() const
{
	return nullptr;
}

bool ABearTrap::HasTrappedPlayer() const
{
	return false;
}

bool ABearTrap::HasTrappedPlayerSinceMoved() const
{
	return false;
}

void ABearTrap::InitializeMainInteractor(UInteractor* interactor) {}

void ABearTrap::InitializeTrapKillerInteraction(UInteractionDefinition* interaction) {}

void ABearTrap::InitializeTrapSurvivorInteraction(UInteractionDefinition* interaction) {}

bool ABearTrap::IsTrapperOutOfSafetyZone() const
{
	return false;
}

void ABearTrap::OnCollectUpdateEnd() {}

void ABearTrap::OnCollectUpdateStart() {}

void ABearTrap::OnGuidedStateChanged() {}

void ABearTrap::OnLevelReadyToPlay_Implementation() {}

void ABearTrap::OnRep_OwningPlayerState() {}

void ABearTrap::OnSafetyZoneEndOverlap(
	UPrimitiveComponent* overlappedComponent, AActor* otherActor, UPrimitiveComponent* otherComp, int32 otherBodyIndex)
{
}

void ABearTrap::OnTrapDetectionZoneOverlapBegin(UPrimitiveComponent* overlappedComponent, AActor* otherActor,
	UPrimitiveComponent* otherComp, int32 otherBodyIndex, bool bFromSweep, const FHitResult& sweepResult)
{
}

void ABearTrap::OnTrapDetectionZoneOverlapEnd(
	UPrimitiveComponent* overlappedComponent, AActor* otherActor, UPrimitiveComponent* otherComp, int32 otherBodyIndex)
{
}

void ABearTrap::OnTrappedInjuredBleedoutKO(AVELPlayer* injuredBleedoutInstigator) {}

void ABearTrap::OnTrappedPlayerPickedUp(AVELPlayer* picker) {}

void ABearTrap::PlayMontage(UAnimMontage* montage) const {}

void ABearTrap::SetTrappedPlayer(AVELPlayer* trappedPlayer) {}

void ABearTrap::SetTrappedPlayerSinceMoved(bool didTrap) {}

void ABearTrap::TrySetTrappedPlayer(AVELPlayer* player) {}

UBearTrapKillerComponent::UBearTrapKillerComponent() {}

// Callers use Multicast_DisarmTrap, which Unreal generates. Called on the server it runs this body
// there and on the clients; called on a client it runs on that client alone.
void UBearTrapKillerComponent::Multicast_DisarmTrap_Implementation(ABearTrap* trapToDisarm) {}

// Runs on the server when a client calls Server_TryDisarmTrap, provided that the client's
// connection owns the actor holding this component; Unreal drops the call otherwise.
void UBearTrapKillerComponent::Server_TryDisarmTrap_Implementation(ABearTrap* trapToDisarm) {}

UBearTrapAuraUpdateStrategy::UBearTrapAuraUpdateStrategy() {}
