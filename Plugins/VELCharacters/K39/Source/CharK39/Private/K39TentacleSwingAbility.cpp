/*
 * Sets the starting state of the swing ability and of the two structs that describe a swing, and
 * lists which of the ability's properties replicate. Swing data, result, timers and flags travel
 * from the server to clients, while the functions prefixed Server_ carry a swing and its collision
 * from the owning client to the server. The structs start with zero vectors and null pointers, so
 * a fresh one names no target.
 */
#include "K39CancelTentacleSwingAbilityPowerWidgetComponent.h"
#include "K39Power.h"
#include "K39TentacleSwingAbility.h"
#include "K39TentacleSwingAbilityPowerWidgetComponent.h"
#include "K39TentacleSwingInputData.h"
#include "UObject/CoreNet.h"

AK39Power::AK39Power() {}

AK39TentaclesActor* AK39Power::GetTentaclesActor() const
{
	return nullptr;
}

UK39TentacleSwingAbility::UK39TentacleSwingAbility()
{
	_tentacleTargetIndicatorClass = nullptr;
	_chargeTentacleInteractionClass = nullptr;
	_launchTentacleInteractionClass = nullptr;
	_cancelSwingInteractionClass = nullptr;
	_k39KillerPowerupModeEffectClass = nullptr;
	_hasSuccessfullySwungAtLeastOnce = false;
	// NoResult marks that no swing has been judged yet, which keeps it distinct from a failed one
	// such as NoSurface.
	_cachedTentacleSwingResult = EK39TentacleSwingResult::NoResult;
	_stunFailSafeDuration = 2.0f;
	_powerupWithdrawalAdditionalTimer = 0.0f;
	_hasBegunQuickTimeEvent = false;
}

void UK39TentacleSwingAbility::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	// Without this call the properties inherited from the parent class would not be registered and
	// would stop replicating.
	Super::GetLifetimeReplicatedProps(OutLifetimeProps);
	DOREPLIFETIME(UK39TentacleSwingAbility, _cachedTentacleSwingData);
	DOREPLIFETIME(UK39TentacleSwingAbility, _hasSuccessfullySwungAtLeastOnce);
	DOREPLIFETIME(UK39TentacleSwingAbility, _cachedTentacleSwingResult);
	DOREPLIFETIME(UK39TentacleSwingAbility, _recentlySwingingTimer);
	DOREPLIFETIME(UK39TentacleSwingAbility, _powerupWithdrawalAdditionalTimer);
	DOREPLIFETIME(UK39TentacleSwingAbility, _hasBegunQuickTimeEvent);
}

void UK39TentacleSwingAbility::OnRep_HasBegunQuickTimeEvent() {}

void UK39TentacleSwingAbility::OnStun(const FGameplayTag gameplayTag, const FGameEventData& gameEventData) {}

void UK39TentacleSwingAbility::Server_CacheSwingData_Implementation(FK39TentacleSwingData swingData, EK39TentacleSwingResult swingResult) {}

void UK39TentacleSwingAbility::Server_SetHasHitCollision_Implementation(bool hasHitCollision, AActor* hitActor) {}

UK39TentacleSwingAbilityPowerWidgetComponent::UK39TentacleSwingAbilityPowerWidgetComponent() {}

UK39CancelTentacleSwingAbilityPowerWidgetComponent::UK39CancelTentacleSwingAbilityPowerWidgetComponent() {}

FK39TentacleSwingData::FK39TentacleSwingData()
{
	// Unreal's default FVector and FRotator constructors leave their components uninitialised, so
	// these assignments keep garbage out of a swing that is only partly filled in.
	CollisionPoint = FVector::ZeroVector();
	Destination = FVector::ZeroVector();
	SpawnForwardRotation = FRotator::ZeroRotator();
	SurfaceNormal = FVector::ZeroVector();
	TargetSurvivor = nullptr;
	TargetPhysicalMaterial = nullptr;
}

FK39TentacleSwingInputData::FK39TentacleSwingInputData()
{
	KillerLocation = FVector::ZeroVector();
	IndicatorLocation = FVector::ZeroVector();
	CameraDirection = FVector::ZeroVector();
}
