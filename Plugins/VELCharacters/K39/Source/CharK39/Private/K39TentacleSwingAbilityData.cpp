/*
 * Supplies the default tuning of the tentacle swing in one place: targeting limits, phase timings,
 * movement multipliers, collision sizes and powerup modifiers. The swing states, the charge
 * interaction and the powerup effect each hold a pointer to this type. Distances are in Unreal
 * units, by default one centimetre each, so a range of 1600 is 16 metres.
 */
#include "K39TentacleSwingAbilityData.h"
#include "TentacleSwingCooldownSettings.h"

// The map and tag container start empty, the eye offset at zero and the effect class unset.
UK39TentacleSwingAbilityData::UK39TentacleSwingAbilityData()
{
	_maximumTentacleSwingRange = 1600.0f;
	// At the full range of 1600 a pitch of 60 degrees would climb about 1386 units, far beyond
	// this height.
	_maximumTentacleSwingRelativeHeight = 500.0f;
	_maximumTentacleSwingPitch = 60.0f;
	_worldDetectionSphereSize = 20.0f;
	_survivorDetectionSphereSize = 15.0f;
	_survivorDetectionNonDamagingSphereSize = 1.0f;
	_invalidShowDelay = 0.2f;
	_invalidSwingToSurvivorShowDelay = 0.4f;
	_surfaceMinDegreesThreshold = 20.0f;
	_surfaceMaxDegreesThreshold = 20.0f;
	_minimumSwingDistance = 200.0f;
	_minimumSwingDistanceSurvivorFirstSwing = 200.0f;
	_destinationDistanceBuffer = 200.0f;
	_wallTargetMinimumDegrees = 100.0f;
	_wallTargetMaximumDegrees = 180.0f;
	_tentacleSwingChargeSpeedCurveDuration = 0.5f;
	_tentacleSwingSecondsToCharge = 0.5f;
	_tentacleSwingChargeCancelThreshold = 0.25f;
	_tentacleSwingAttachingDuration = 0.5f;
	_tentacleSwingRetractingDuration = 0.5f;
	// Seven times _adjustingSpeedModifier (0.434782 * 7 = 3.04347), so changing one of the two
	// alters that ratio.
	_tentacleSwingMovementSpeedMultiplier = 3.04347f;
	_tentacleSwingAccelerationMultiplier = 100.0f;
	_tentacleSwingCapsuleSize = 45.0f;
	_tentacleSwingCollisionCheckRange = 85.0f;
	_tentacleSwingCollisionCheckCapsuleRadius = 20.0f;
	// Unreal capsules are built from a half height that includes the caps; used as one, 27.5 must
	// stay above the radius of 20 or the shape becomes a sphere.
	_tentacleSwingCollisionCheckCapsuleHeight = 27.5f;
	_adjustingDuration = 3.0f;
	_timeBeforeAdjustingComplete = 0.5f;
	_adjustingSpeedModifier = 0.434782f;
	_slidingDuration = 0.5f;
	_kakuganModeWithdrawalDuration = 35.0f;
	_baseWindowTentacleVaultSpeedSeconds = 1.5f;
	_basePalletTentacleVaultSpeedSeconds = 2.0f;
	_powerupSwingCooldownModifier = -3.0f;
	_powerupAdditionalSwingsModifier = 1.0f;
	_powerupTentacleVaultSpeedMultiplier = 0.5f;
	_firstGrabSurvivorHinderedAmount = -0.5f;
	_firstGrabSpeedMultiplier = -0.5f;
	_firstGrabMovementSpeedMultiplier = 2.8f;
	_firstGrabAccelerationMultiplier = 90.0f;
	_successQuickTimeEventWithdrawalTime = 15.0f;
	_maxDistanceToTriggerQuickTimeEvent = 500.0f;
	_palletVaultAngleVariability = 0.7f;
	_windowVaultAngleVariability = 0.45f;
	_survivorSlowdownLingerTime = 0.5f;
	_survivorSlowdownLingerTimeFromVault = 1.5f;
	_recentlySwingingLingerDuration = 0.3f;
	_swingingStrafeMagnitudeRatio = 0.15f;
	_preTentacleShotBufferDuration = 0.35f;
	_survivorRotationTimeWhenGrabbed = 0.2f;
	_swingMotionGracePeriod = 0.5f;
	_swingMotionUnstuckThresholdTime = 0.2f;
	// Being a distance per tick, this implies a speed that varies with the tick rate: 6 units a
	// second at 60 ticks, 3 at 30.
	_swingMinimumDistancePerTickToNotBeStuck = 0.1f;
	_distanceFromSurvivorOnDamagingGrab = 150.0f;
	_grabLookAtTime = 0.2f;
	_gateBlockerDuration = 5.0f;
	_adjustingGracePeriodDuration = 0.25f;
	_slideMovementControlStrengthRatio = 1.5f;
	_tokensToSetOnDestroyPallet = 1;
}

float UK39TentacleSwingAbilityData::GetGateBlockerDuration() const
{
	return 0.0f;
}

FTentacleSwingCooldownSettings::FTentacleSwingCooldownSettings()
{
	Duration = 0.0f;
	SpeedCurve = nullptr;
}
