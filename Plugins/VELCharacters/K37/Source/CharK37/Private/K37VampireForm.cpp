/*
 * Sets up the vampire form's flame-pillar attack. The ability owns the pool of pillar actors,
 * while a separate data object holds the timing, spacing, homing and placement limits. The
 * chargeable component and the pillar interaction are replicated, so clients refer to the same
 * objects as the server. The animation flags start off, with no charge.
 */
#include "AuthoritativeActorPoolComponent.h"
#include "K37FlamePillar.h"
#include "K37VampireAbility.h"
#include "K37VampireAbilityData.h"
#include "K37VampireAbilityMainWidgetComponent.h"
#include "K37VampireAbilitySecondaryWidgetComponent.h"
#include "K37VampireAbilitySubAnimInstance.h"
#include "UObject/CoreNet.h"

UK37VampireAbility::UK37VampireAbility()
{
	// A half-angle is measured from the forward line to one side, so 90 degrees covers everything
	// in front, 180 degrees in all.
	_homingForwardSurvivorPrecisionConeHalfAngleDegrees = 90.0f;
	_flamePillarPool = CreateDefaultSubobject<UAuthoritativeActorPoolComponent>(TEXT("FlamePillarPool"));
	// Unreal's navmesh projection takes a zero extent to mean the navigation data's own default
	// extent, not an exact point.
	_navmeshProjectionBoxExtentForSpawningFlamePillars = FVector::ZeroVector();
}

void UK37VampireAbility::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	Super::GetLifetimeReplicatedProps(OutLifetimeProps);
	DOREPLIFETIME(UK37VampireAbility, _chargeableComponent);
	DOREPLIFETIME(UK37VampireAbility, _flamePillarInteraction);
}

void UK37VampireAbility::Authority_StartCastingFlamePillars() {}

AK37FlamePillar* UK37VampireAbility::Authority_TrySpawnFlamePillarNearLocation(
	const FVector& location, UK37FlamePillarData* flamePillarData) const
{
	return nullptr;
}

void UK37VampireAbility::OnRep_ChargeableComponent() const {}

UK37VampireAbilityData::UK37VampireAbilityData()
{
	_flamePillarAttackChargeDuration = 1.0f;
	_castDuration = 1.0f;
	_cancelDuration = 2.0f;
	_flamePillarsToSpawnInAttackCount = 6;
	// At six pillars an attack, 50 covers eight full attacks with two pillars to spare. Raising
	// the count per attack lowers that number.
	_flamePillarPoolMaxSize = 50;
	// In a straight row, pillar n, counted from zero, stands 150 + 115 * n units from the caster,
	// which puts the sixth at 150 + 5 * 115 = 725.
	_startingDistanceBetweenCasterAndFirstPillar = 150.0f;
	_distanceBetweenPillars = 115.0f;
	_isHomingEnabledByDefault = false;
	_closestSurvivorMaxDistanceForHoming = 500.0f;
	_homingPercentage = 0.5f;
	_flamePillarSpawningMaxStepHeightAbove = 160.0f;
	_flamePillarSpawningMaxStepHeightBelow = 160.0f;
	_flamePillarLineOfSightHeightOffset = 150.0f;
	_flamePillarLineOfSightSphereSweepRadius = 8.0f;
	_survivorFlamePillarImmunityDuration = 2.0f;
}

UK37VampireAbilitySubAnimInstance::UK37VampireAbilitySubAnimInstance()
{
	_isChargingFlamePillarAttack = false;
	_chargingFlamePillarsPercentage = 0.0f;
	_isCastingFlamePillarAttack = false;
	_isCancellingFlamePillarAttack = false;
	_isStunned = false;
}
