/*
 * Sets the defaults for K40's perks, add-ons and killer instinct effects. Effect classes start
 * null and the per-element tunables start at zero, so real values have to come from data applied
 * after construction.
 */
#include "K40KillerInstinctEffect.h"
#include "K40KillerInstinctNearDoorsWhileChargingThrowEffect.h"
#include "K40P01.h"
#include "K40P02.h"
#include "K40P03.h"
#include "K40Power_Addon_17.h"
#include "K40Power_Addon_9.h"
#include "K40Power_NearSurvivorWithAttachedProjectileAddon.h"

UK40P01::UK40P01()
{
	_attackCooldownReductionStatusEffectClass = nullptr;
	// Taking each element by reference makes the loop write into the member itself; by value it
	// would zero a copy. It covers whatever number of elements there is, so a resize needs no edit
	// here.
	for (float& Duration : _statusEffectDuration) Duration = 0.0f;
}

UK40P02::UK40P02()
{
	for (float& Duration : _screamDuration) Duration = 0.0f;
	for (float& Duration : _cooldownDuration) Duration = 0.0f;
	_detectionAngle = 30.0f;
	_K40P02RevealEffectClass = nullptr;
}

void UK40P02::Authority_OnIsInTerrorRadiusChanged(ASurvivor* survivor, bool isInTerrorRadius) {}

void UK40P02::Multicast_SurvivorScream_Implementation(const UScreamComponent* screamComponent) const {}

UK40P03::UK40P03()
{
	for (float& Rate : _relativeDischargeRate) Rate = 0.0f;
	_regressionThreshold = 0.5f;
}

void UK40P03::Authority_AdjustExitGateChargeableRegressionRate(
	UChargeableComponent* chargeableComponent, float percentCompletionChange, float totalPercentComplete)
{
}

UK40KillerInstinctEffect::UK40KillerInstinctEffect() {}

UK40KillerInstinctNearDoorsWhileChargingThrowEffect::UK40KillerInstinctNearDoorsWhileChargingThrowEffect() {}

UK40Power_Addon_17::UK40Power_Addon_17()
{
	_survivorEffectClass = nullptr;
	_killerEffectClass = nullptr;
}

UK40Power_NearSurvivorWithAttachedProjectileAddon::UK40Power_NearSurvivorWithAttachedProjectileAddon() {}

UK40Power_Addon_9::UK40Power_Addon_9() {}
