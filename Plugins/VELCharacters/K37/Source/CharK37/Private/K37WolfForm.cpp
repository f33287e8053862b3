/*
 * Sets the wolf form's defaults and replicates the parts of a bite chain: its two pounce
 * interactions, the bite attack, the tracked survivors and the number of completed bites. The
 * count starts at zero and is the server's to change; a client's own write is not sent back and
 * can be overwritten by the next update.
 */
#include "K37AttackPickerComponent.h"
#include "K37WolfAbility.h"
#include "K37WolfAbilityData.h"
#include "K37WolfAbilityMainWidgetComponent.h"
#include "K37WolfAbilityMovementStatusEffect.h"
#include "K37WolfFormKillerInstinctStatusEffect.h"
#include "UObject/CoreNet.h"

UK37WolfAbility::UK37WolfAbility()
{
	_completedConsecutiveChainedBitesCount = 0;
}

void UK37WolfAbility::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	Super::GetLifetimeReplicatedProps(OutLifetimeProps);
	DOREPLIFETIME(UK37WolfAbility, _chainedPounceAttackInteraction);
	DOREPLIFETIME(UK37WolfAbility, _adjustPounceAttackInteraction);
	DOREPLIFETIME(UK37WolfAbility, _wolfBiteAttack);
	DOREPLIFETIME(UK37WolfAbility, _trackedSurvivors);
	DOREPLIFETIME(UK37WolfAbility, _completedConsecutiveChainedBitesCount);
}

void UK37WolfAbility::OnAttackFinished(const EAttackType attackType) {}

void UK37WolfAbility::OnAttackSubstateChanged(EAttackSubstate substate) {}

void UK37WolfAbility::OnRep_WolfBiteAttack() {}

UK37WolfAbilityData::UK37WolfAbilityData()
{
	_chargeChainedPounceDuration = 0.2f;
	_chainedPounceAdjustmentDuration = 1.0f;
	_scentTrailParticleLifetimeDuration = 10.0f;
	_scentTrailOutlineRevealDistance = 1200.0f;
	// A fraction, not whole percent: 0.2 of a 10-second cooldown is 2 seconds. The haste increase
	// of 0.09 uses the same scale and means 9 percent.
	_scentTrailParticleCooldownReductionPercent = 0.2f;
	_scentTrailParticleCollectionHasteEffectDuration = 7.0f;
	_scentTrailParticleCollectionHasteEffectPercentIncrease = 0.09f;
	_scentTrailParticleAngle = 135.0f;
	_scentParticleSpawnGenerationRate = 5.0f;
	_maxNumSpawnableScentTrailParticlesAsWolf = 10;
	_maxNumSpawnableScentTrailParticlesAsNonWolf = 1;
	_loudNoiseKillerInstinctDuration = 5.0f;
}

UK37WolfAbilityMovementStatusEffect::UK37WolfAbilityMovementStatusEffect()
{
	// The multiplier and the threshold share a value but are independent, so one can be tuned
	// without the other. As a multiplier, 0.6 turns a speed of 500 into 300.
	_backwardMovementSpeedMultiplier = 0.6f;
	_backwardMovementThreshold = 0.6f;
}
