/*
 * Holds no logic beyond its constructor: it is a set of private values that the editor and
 * Blueprint reach through their property flags. They cover the area of effect, near misses,
 * removal, recall and cooldowns. The two optional durations need an IsSet check before they are
 * read, because unset is a different state from zero and GetValue on an unset optional fails an
 * assertion.
 */
#pragma once

#include "CoreMinimal.h"
#include "KillerProjectileAbilityData.h"
#include "K40ProjectileAbilityData.generated.h"

// The tunable values of the K40 projectile ability: durations in seconds, distances and radii in world units.
UCLASS(Blueprintable)
class CHARK40_API UK40ProjectileAbilityData : public UKillerProjectileAbilityData
{
	GENERATED_BODY()

public:
	UK40ProjectileAbilityData();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40ProjectileAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _removeAttachedProjectileSelfDuration;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40ProjectileAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _removeAttachedProjectileOtherDuration;

	// Unreal units are centimetres by default, so 250 here would mean a reach of 2.5 metres.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40ProjectileAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _killerAttachedProjectileGrabDistance;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40ProjectileAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _maxSpeedWithoutAmmo;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40ProjectileAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _killerAttachedProjectileFacingTolerance;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40ProjectileAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _initialAreaOfEffectRadius;

	// Read together with the initial radius: with 100 there and 400 here, the area gains 300
	// units, which over an expansion of 2 seconds is 150 units a second on average.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40ProjectileAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _finalAreaOfEffectRadius;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40ProjectileAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _areaOfEffectDuration;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40ProjectileAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _areaOfEffectWarningDuration;

	// Unset unless content gives a duration.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40ProjectileAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	TOptional<float> _environmentAutomaticRetrievalDuration;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40ProjectileAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _AOEExpansionDuration;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40ProjectileAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _AOEShrinkingDuration;

	// Unset unless content gives a duration.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40ProjectileAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	TOptional<float> _doorAutomaticRetrievalDuration;

	// Separate from the optional door retrieval time above: that one may be unset, while this
	// plain float always holds a number, so zero is the least it can express as a duration.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40ProjectileAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _disabledDoorLingerDuration;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40ProjectileAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _nearMissDistance;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40ProjectileAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _nearMissKillerInstinctDuration;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40ProjectileAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _recallInteractionDuration;

	// A survivor hit and a miss have their own cooldowns, so tuning one leaves the other as it
	// was.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40ProjectileAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _killerProjectileSurvivorHitCooldown;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40ProjectileAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _killerProjectileMissCooldown;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40ProjectileAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _distanceNeededForScoreDisableDoorWithSurvivorNearby;
};
