/*
 * Holds the bat form's flight and capsule defaults and the teleport state that must match across
 * machines. The ability replicates its interaction and its targets, while the interaction
 * replicates the single target in use. A client's pick goes up through a server RPC, because
 * replicated properties travel from server to clients and a client's own write would stay local.
 */
#include "K37BatAbility.h"
#include "K37BatAbilityData.h"
#include "K37BatAbilityFlyVelocityCalculationStrategy.h"
#include "K37BatAbilityMainPowerWidgetComponent.h"
#include "K37BatAbilitySecondaryPowerWidgetComponent.h"
#include "K37BatAbilitySubAnimInstance.h"
#include "K37TeleportInteraction.h"
#include "K37TeleportPalletTarget.h"
#include "K37TeleportTargetingComponent.h"
#include "K37TeleportToPalletTargetableStrategy.h"
#include "K37TeleportToVaultTargetableStrategy.h"
#include "K37TeleportWindowTarget.h"
#include "UObject/CoreNet.h"

UK37BatAbility::UK37BatAbility()
{
	_teleportInteractionClass = nullptr;
	_ignoreWindowsCollisionsComponentClass = nullptr;
	_ignorePalletsCollisionsComponentClass = nullptr;
	_teleportTargetingComponentClass = nullptr;
	_teleportPalletTargetClass = nullptr;
	_teleportWindowTargetClass = nullptr;
	_flyVelocityCalculationStrategyClass = nullptr;
	// An Unreal capsule's half-height includes its rounded caps, so these values describe a shape
	// 206 units tall and 90 wide. The half-height must not fall below the radius.
	_killerCapsuleHalfHeightInBatForm = 103.0f;
	_killerCapsuleRadiusInBatForm = 45.0f;
}

void UK37BatAbility::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	// Registers the parent's properties; without this call they would stop replicating.
	Super::GetLifetimeReplicatedProps(OutLifetimeProps);
	DOREPLIFETIME(UK37BatAbility, _teleportInteraction);
	DOREPLIFETIME(UK37BatAbility, _teleportTargets);
}

float UK37BatAbility::GetMaxRangeForTeleport() const
{
	return 0.0f;
}

void UK37BatAbility::OnRep_TeleportTargets() {}

UK37BatAbilityData::UK37BatAbilityData()
{
	_brakingDeceleration = 0.1f;
	_friction = 1.5f;
	_minimumVelocityToOverrideDecelerationValues = 0.0f;
	_teleportSpeed = 1000.0f;
}

UK37BatAbilityFlyVelocityCalculationStrategy::UK37BatAbilityFlyVelocityCalculationStrategy()
{
	// UK37BatAbilityData starts with the same three values, but nothing here links the two sets,
	// so a change to one leaves the other as it was.
	_brakingDeceleration = 0.1f;
	_friction = 1.5f;
	_minimumVelocityToOverrideDecelerationValues = 0.0f;
}

UK37BatAbilitySubAnimInstance::UK37BatAbilitySubAnimInstance()
{
	_isBatTeleporting = false;
}

UK37TeleportInteraction::UK37TeleportInteraction()
{
	_teleportDistanceScoreThreshold = 2400.0f;
}

void UK37TeleportInteraction::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	Super::GetLifetimeReplicatedProps(OutLifetimeProps);
	DOREPLIFETIME(UK37TeleportInteraction, _teleportTarget);
}

// Any target, none included, is a valid request: whether it can be reached is the server's to decide.
bool UK37TeleportInteraction::Server_SetTeleportTarget_Validate(UTargetableComponent* target)
{
	// Returning false from a validate function makes Unreal disconnect the calling client, so a
	// merely unreachable target must not be turned down here.
	return true;
}

void UK37TeleportInteraction::Server_SetTeleportTarget_Implementation(UTargetableComponent* target) {}
