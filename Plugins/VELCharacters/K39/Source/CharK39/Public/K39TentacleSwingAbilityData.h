/*
 * Gathers the numbers that shape the swing from aiming to recovery, so that balance can change in
 * Blueprint without recompiling. The fields follow the power roughly in order: target detection
 * and surface angles, charging, the flight and its collision checks, adjusting and sliding, then
 * vaults, the powered-up mode, grabs and the quick-time event. Holders of a pointer to the same
 * object share it, so a write at run time is seen by all of them. Saved values are matched by
 * property name, so renaming a field without a redirect drops what was authored. Only the cooldown
 * map is kept from Blueprint graphs.
 */
#pragma once

#include "CoreMinimal.h"
#include "GameplayTagContainer.h"
#include "KillerAbilityData.h"
#include "QuickTimeEventDefinition.h"
#include "TentacleSwingCooldownSettings.h"
#include "Templates/SubclassOf.h"
#include "K39TentacleSwingAbilityData.generated.h"

class UStatusEffect;

// The tunable values of the K39 killer's power: distances and sizes in world units, angles in
// degrees, durations in seconds.
UCLASS(Blueprintable)
class CHARK39_API UK39TentacleSwingAbilityData : public UKillerAbilityData
{
	GENERATED_BODY()

public:
	UK39TentacleSwingAbilityData();

	// The one C++ accessor declared here, since the fields are private. As a pure node it has no
	// execution pin and is evaluated again for the nodes that read it, so it should stay cheap and
	// free of side effects.
	UFUNCTION(BlueprintCallable, BlueprintPure)
	float GetGateBlockerDuration() const;

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _maximumTentacleSwingRange;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _maximumTentacleSwingRelativeHeight;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _maximumTentacleSwingPitch;

	// A larger sphere accepts a target farther from the aim line. World geometry, survivors and
	// survivors on a non-damaging swing have separate sizes, so widening one leaves the other two
	// alone.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _worldDetectionSphereSize;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _survivorDetectionSphereSize;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _survivorDetectionNonDamagingSphereSize;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _invalidShowDelay;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _invalidSwingToSurvivorShowDelay;

	// Forms an interval with the maximum below, and no clamp is declared for either. Keep the
	// minimum at or under the maximum, since reversed values leave no angle that satisfies both;
	// the wall target pair needs the same care.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _surfaceMinDegreesThreshold;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _surfaceMaxDegreesThreshold;

	// The first swing at a survivor has its own minimum in the next field, so a change to the
	// reach of close swings may need both values.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _minimumSwingDistance;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _minimumSwingDistanceSurvivorFirstSwing;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _destinationDistanceBuffer;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _wallTargetMinimumDegrees;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _wallTargetMaximumDegrees;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _tentacleSwingChargeSpeedCurveDuration;

	// Measured from the feet, whereas a character's actor location is normally the centre of its
	// capsule. With a half-height of 88, an offset of 160 above the feet is 160 - 88 = 72 above
	// the actor location, so the offset must not be added to that location directly.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	FVector _killerEyePositionOffsetFromFeet;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _tentacleSwingSecondsToCharge;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _tentacleSwingChargeCancelThreshold;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _tentacleSwingAttachingDuration;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _tentacleSwingRetractingDuration;

	// A factor, not a speed: 1 changes nothing, and 1.5 turns 400 units a second into 600. The
	// acceleration factor is separate, so raising only this one gives a higher top speed that
	// takes longer to reach.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _tentacleSwingMovementSpeedMultiplier;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _tentacleSwingAccelerationMultiplier;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _tentacleSwingCapsuleSize;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _tentacleSwingCollisionCheckRange;

	// Radius and height have to be tuned together. Unreal's capsules are built from a radius and a
	// half-height that includes the round caps, so a height too small for the radius leaves just a
	// sphere.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _tentacleSwingCollisionCheckCapsuleRadius;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _tentacleSwingCollisionCheckCapsuleHeight;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _adjustingDuration;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _timeBeforeAdjustingComplete;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _adjustingSpeedModifier;

	// Distinct from the stat of the same name in the swing ability; check which of the two a piece
	// of code reads before tuning the slide.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _slidingDuration;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _kakuganModeWithdrawalDuration;

	// Given in seconds in spite of "Speed" in the name, so a larger value means a slower vault.
	// The pallet value below works the same way.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _baseWindowTentacleVaultSpeedSeconds;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _basePalletTentacleVaultSpeedSeconds;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _powerupSwingCooldownModifier;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _powerupAdditionalSwingsModifier;

	// Faster means less time, so a speed factor divides a duration: at 1.25, a vault of 2 seconds
	// takes 2 / 1.25 = 1.6 seconds, whereas multiplying would lengthen it to 2.5.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _powerupTentacleVaultSpeedMultiplier;

	// Belongs with _firstGrabSurvivorEffectClass further down: the amount has no effect to act
	// through if that class is left unset.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _firstGrabSurvivorHinderedAmount;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _firstGrabSpeedMultiplier;

	// Keyed by the tag of the swing state that cools down.
	UPROPERTY(EditAnywhere, Category = "K39TentacleSwingAbilityData")
	TMap<FGameplayTag, FTentacleSwingCooldownSettings> _cooldownMap;

	// A different field from _firstGrabSpeedMultiplier above, despite the close name. Both are
	// saved separately, so setting one does not set the other.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _firstGrabMovementSpeedMultiplier;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _firstGrabAccelerationMultiplier;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<UStatusEffect> _firstGrabSurvivorEffectClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _successQuickTimeEventWithdrawalTime;

	// A blank container is not neutral: asking whether a tag set has any of these tags then gives
	// false, while asking whether it has all of them gives true.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	FGameplayTagContainer _secondSwingGrabSurvivorStateTags;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _maxDistanceToTriggerQuickTimeEvent;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _palletVaultAngleVariability;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _windowVaultAngleVariability;

	// The linger time after a vault is a separate value in the next field, so the two cases can be
	// tuned apart and a change here does not carry over.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _survivorSlowdownLingerTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _survivorSlowdownLingerTimeFromVault;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _recentlySwingingLingerDuration;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _swingingStrafeMagnitudeRatio;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _preTentacleShotBufferDuration;

	// Held by value, so this object has its own copy of the definition and editing it does not
	// touch definitions stored elsewhere.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	FQuickTimeEventDefinition _quickTimeEventDefinition;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _survivorRotationTimeWhenGrabbed;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _swingMotionGracePeriod;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _swingMotionUnstuckThresholdTime;

	// A distance per tick stands for a speed that depends on the tick rate: 1 unit a tick is 60
	// units a second at 60 ticks but only 30 at 30. Judge a new value at both low and high tick
	// rates, together with the threshold time above.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _swingMinimumDistancePerTickToNotBeStuck;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _distanceFromSurvivorOnDamagingGrab;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _grabLookAtTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _gateBlockerDuration;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _adjustingGracePeriodDuration;

	// A ratio without a unit, like _swingingStrafeMagnitudeRatio, so the class's rule of units,
	// degrees and seconds does not apply to it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _slideMovementControlStrengthRatio;

	// The only whole-number setting in the class; tokens are counted, so a fraction cannot be
	// stored.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	int32 _tokensToSetOnDestroyPallet;
};
