/*
 * Supplies the vampire attack with values alone; the constructor is its only declared method, so
 * the behaviour lies with whatever reads it. Charge, cast and cancel each have a duration and a
 * speed curve. The pillar fields cover how many there are, where they may stand and how far the
 * line bends towards a survivor. Several depend on each other, such as attack count and pool size,
 * so change them together.
 */
#pragma once

#include "CoreMinimal.h"
#include "KillerAbilityData.h"
#include "K37FlamePillarLineOfSightTolerance.h"
#include "Templates/SubclassOf.h"
#include "K37VampireAbilityData.generated.h"

// Pointers and class references need only these declarations, whereas
// FK37FlamePillarLineOfSightTolerance is an array element held by value and needs its include.
class UAkAudioEvent;
class UCurveFloat;
class UK37FlamePillarData;
class UStatusEffect;

// The vampire form's tunables: attack timing, the pillars' number, spacing and placement, homing,
// the survivors' immunity after a hit, and the attack's sounds.
UCLASS(Blueprintable)
class CHARK37_API UK37VampireAbilityData : public UKillerAbilityData
{
	GENERATED_BODY()

public:
	UK37VampireAbilityData();

private:
	// The charge, cast and cancel phases match the three attack flags of
	// UK37VampireAbilitySubAnimInstance.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37VampireAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _flamePillarAttackChargeDuration;

	// An unset curve is null, so a reader has to check it before sampling; the same holds for the
	// cast, cancel and delay curves.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37VampireAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	UCurveFloat* _flamePillarAttackChargeSpeedCurve;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37VampireAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _castDuration;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37VampireAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	UCurveFloat* _castSpeedCurve;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37VampireAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _cancelDuration;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37VampireAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	UCurveFloat* _cancelSpeedCurve;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37VampireAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	int32 _flamePillarsToSpawnInAttackCount;

	// Has to cover the pillars standing at the same time, not just one attack: with 8 per attack
	// and two attacks overlapping, 16 are needed.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37VampireAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	int32 _flamePillarPoolMaxSize;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37VampireAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _startingDistanceBetweenCasterAndFirstPillar;

	// Adds up along the line after the starting distance: with a start of 200 and a spacing of
	// 150, the third pillar of a straight line stands at 200 + 2 * 150 = 500.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37VampireAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _distanceBetweenPillars;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37VampireAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	UK37FlamePillarData* _flamePillarData;

	// A curve in place of one number lets the delay vary within an attack.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37VampireAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	UCurveFloat* _delayBetweenFlamePillarsCurve;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37VampireAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	bool _isHomingEnabledByDefault;

	// Homing is tuned in two classes: the distance limit is here, while the precision cone's half
	// angle is in UK37VampireAbility.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37VampireAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _closestSurvivorMaxDistanceForHoming;

	// The metadata sets no clamp, so the editor accepts negative values and values beyond full
	// homing.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37VampireAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _homingPercentage;

	// Separate limits for up and down let the line follow a drop further than a climb, or the
	// reverse.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37VampireAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _flamePillarSpawningMaxStepHeightAbove;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37VampireAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _flamePillarSpawningMaxStepHeightBelow;

	// Lifts the sight check off the ground, so that the floor and low bumps need not block it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37VampireAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _flamePillarLineOfSightHeightOffset;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37VampireAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	TArray<FK37FlamePillarLineOfSightTolerance> _flamePillarLineOfSightTolerances;

	// A sweep has width, unlike a line trace: with a radius of 20, a gap must be wider than 40 to
	// let it through.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37VampireAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _flamePillarLineOfSightSphereSweepRadius;

	// Without immunity, neighbouring pillars of one cast could each hit the same survivor. The
	// time it lasts is set on its own, in _survivorFlamePillarImmunityDuration.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37VampireAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<UStatusEffect> _survivorFlamePillarImmunityStatusEffectClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37VampireAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _survivorFlamePillarImmunityDuration;

	// Start, cast and cancel have events of their own, so a sound begun with the charge can be
	// ended by either outcome.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37VampireAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	UAkAudioEvent* _onFlamePillarStartChargeAkEvent;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37VampireAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	UAkAudioEvent* _onFlamePillarCastAkEvent;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37VampireAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	UAkAudioEvent* _onFlamePillarChargeCancelAkEvent;
};
