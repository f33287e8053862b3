/*
 * Sets the wolf bite's starting tuning and animation state, and replicates the chargeable
 * component of the chained pounce.
 */
#include "K37AdjustChainedPounceAttackInteraction.h"
#include "K37ChargeChainedPounceAttackInteraction.h"
#include "K37WolfBiteAttack.h"
#include "K37WolfBiteAttackData.h"
#include "K37WolfBiteAttackHittingSubstate.h"
#include "K37WolfBiteAttackMissSubstate.h"
#include "K37WolfBiteAttackObstructSubstate.h"
#include "K37WolfBiteAttackOpenSubstate.h"
#include "K37WolfBiteAttackSuccessSubstate.h"
#include "K37WolfPounceAttackSubAnimInstance.h"
#include "UObject/CoreNet.h"

UK37WolfBiteAttackData::UK37WolfBiteAttackData(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	_yawSpeedSmoothingTime = 0.0f;
	_useGamepadEmulationForYaw = false;
	_yawScale = 0.0f;
	// One is neutral for a multiplier and leaves the attack zone at its normal size, whereas the
	// zero yaw scale cancels whatever it multiplies.
	_attackZoneScaleFactor = 1.0f;
}

void UK37ChargeChainedPounceAttackInteraction::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	Super::GetLifetimeReplicatedProps(OutLifetimeProps);
	DOREPLIFETIME(UK37ChargeChainedPounceAttackInteraction, _replicatedChargeableComponent);
}

void UK37ChargeChainedPounceAttackInteraction::OnRep_ReplicatedChargeableComponent() {}

UK37WolfPounceAttackSubAnimInstance::UK37WolfPounceAttackSubAnimInstance()
{
	_isWolfBiteAttacking = false;
	_isWolfChainingAttack = false;
	_isChargingPounce = false;
	_isAdjustingPounce = false;
	_isOnLastPounce = false;
	// Adjusting is a step between pounces, so the substate that came before it is kept apart from
	// the current one. Both begin at None, which marks that no attack phase has been recorded yet.
	_attackSubstateBeforeAdjusting = EAttackSubstate::None;
	_attackState = EAttackSubstate::None;
}
