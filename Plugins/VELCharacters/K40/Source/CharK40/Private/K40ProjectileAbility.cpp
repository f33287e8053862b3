/*
 * Sets the defaults of the projectile ability and its tuning data, and lists which ability fields
 * the server sends to clients. The ability holds the classes to create and the running state,
 * while UK40ProjectileAbilityData holds the durations, distances and cooldowns. Because the two
 * are separate objects, balance values can change without touching replicated state.
 */
#include "K40Power.h"
#include "K40ProjectileAbility.h"
#include "K40ProjectileAbilityData.h"
#include "K40ProjectileLauncher.h"
#include "UObject/CoreNet.h"

AK40Power::AK40Power() {}

UK40ProjectileAbility::UK40ProjectileAbility()
{
	// The class references from here down have no default, so code that uses one must allow for
	// null until a Blueprint child has filled it.
	_blindnessProtectionStatusEffectClass = nullptr;
	_removeAttachedProjectileSelfInteractionClass = nullptr;
	_removeAttachedProjectileOtherInteractionClass = nullptr;
	_pickupAttachedProjectileInteractionClass = nullptr;
	_recallProjectileInteractionClass = nullptr;
	_environmentAttachedProjectileClass = nullptr;
	_survivorAttachedProjectileClass = nullptr;
	_isAttachedProjectileSurvivorInRange = false;
	_isWaitingForAutomaticRecallOrCooldown = false;
}

void UK40ProjectileAbility::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	// Super has to be called, or the fields registered by the base classes would stop replicating.
	Super::GetLifetimeReplicatedProps(OutLifetimeProps);
	// A field named here must also be marked as replicated in its declaration, or Unreal stops
	// with an error when it builds the list. No condition is given, so the owner and the other
	// clients are treated alike.
	DOREPLIFETIME(UK40ProjectileAbility, _survivorSelfAttacherComponent);
	DOREPLIFETIME(UK40ProjectileAbility, _survivorOtherAttacherComponent);
	DOREPLIFETIME(UK40ProjectileAbility, _actorWithAttachedProjectile);
	DOREPLIFETIME(UK40ProjectileAbility, _isAttachedProjectileSurvivorInRange);
	DOREPLIFETIME(UK40ProjectileAbility, _isWaitingForAutomaticRecallOrCooldown);
}

void UK40ProjectileAbility::Multicast_Cheat_UseProjectileTeleportThroughDoor_Implementation(const bool isUsingProjectileTeleportThroughDoor)
{
}

void UK40ProjectileAbility::Multicast_Cheat_UseProjectileTerrorRadius_Implementation(const bool isUsingProjectileTerrorRadius) {}

// Unreal fills the parameter with the value held before the update; the new one is already in
// _actorWithAttachedProjectile.
void UK40ProjectileAbility::OnRep_AttachedProjectileActor(AActor* oldActorWithAttachedProjectile) {}

void UK40ProjectileAbility::OnRep_SurvivorOtherAttacherComponent() {}

void UK40ProjectileAbility::OnRep_SurvivorSelfAttacherComponent() {}

// The two optional durations stay unset.
UK40ProjectileAbilityData::UK40ProjectileAbilityData()
{
	_removeAttachedProjectileSelfDuration = 8.0f;
	_removeAttachedProjectileOtherDuration = 3.0f;
	_killerAttachedProjectileGrabDistance = 300.0f;
	_maxSpeedWithoutAmmo = 460.0f;
	_killerAttachedProjectileFacingTolerance = 45.0f;
	// The radius doubles from 100 to 200, which makes the ground covered four times as large.
	_initialAreaOfEffectRadius = 100.0f;
	_finalAreaOfEffectRadius = 200.0f;
	_areaOfEffectDuration = 15.0f;
	_areaOfEffectWarningDuration = 3.0f;
	_AOEExpansionDuration = 0.5f;
	_AOEShrinkingDuration = 0.1f;
	_disabledDoorLingerDuration = 10.0f;
	_nearMissDistance = 100.0f;
	_nearMissKillerInstinctDuration = 2.0f;
	_recallInteractionDuration = 1.0f;
	_killerProjectileSurvivorHitCooldown = 10.0f;
	_killerProjectileMissCooldown = 3.0f;
	_distanceNeededForScoreDisableDoorWithSurvivorNearby = 1200.0f;
}

UK40ProjectileLauncher::UK40ProjectileLauncher() {}
