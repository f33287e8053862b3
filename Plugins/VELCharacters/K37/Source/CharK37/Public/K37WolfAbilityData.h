/*
 * Holds the numbers, curve, effect classes and sound that tune the wolf form, with no method but
 * the constructor. The fields are private and have no C++ accessor here, but the editor and
 * Blueprints can read and change them. The module's class-default test pins the starting value of
 * each field, so a changed default has to be changed there too. The pointer and class fields start
 * null.
 */
#pragma once

#include "CoreMinimal.h"
#include "KillerAbilityData.h"
#include "Templates/SubclassOf.h"
#include "K37WolfAbilityData.generated.h"

// Forward declarations are enough because the fields hold just pointers and class references; code
// that uses the objects includes their headers.
class UAkAudioEvent;
class UCurveFloat;
class UK37OnScentTrailParticleCollectedTimedStatusEffect;
class UK37WolfFormKillerInstinctStatusEffect;

// The wolf form's tunables: chained-pounce timing, the scent-trail particles and what collecting
// one gives, and the killer instinct after a loud noise.
UCLASS(Blueprintable)
class CHARK37_API UK37WolfAbilityData : public UKillerAbilityData
{
	GENERATED_BODY()

public:
	UK37WolfAbilityData();

private:
	// AllowPrivateAccess is what lets a private field be BlueprintReadWrite; Unreal's header tool
	// rejects the pair without it. Starts at 0.2.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37WolfAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _chargeChainedPounceDuration;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37WolfAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _chainedPounceAdjustmentDuration;

	// Null by default, so a reader has to allow for a missing curve. UPROPERTY keeps an assigned
	// curve from being garbage collected.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37WolfAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	UCurveFloat* _chainedPounceAdjustmentDurationMaxSpeedCurve;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37WolfAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _scentTrailParticleLifetimeDuration;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37WolfAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _scentTrailOutlineRevealDistance;

	// Starts at 0.2, a fraction and not a whole number such as 20.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37WolfAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _scentTrailParticleCooldownReductionPercent;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37WolfAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _scentTrailParticleCollectionHasteEffectDuration;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37WolfAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _scentTrailParticleCollectionHasteEffectPercentIncrease;

	// The template argument limits the editor's choice to this effect class and its subclasses.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37WolfAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<UK37OnScentTrailParticleCollectedTimedStatusEffect> _scentTrailParticleCollectionHasteStatusEffectClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37WolfAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _scentTrailParticleAngle;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37WolfAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _scentParticleSpawnGenerationRate;

	// Starts at 10, against 1 for the non-wolf limit that follows.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37WolfAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	int32 _maxNumSpawnableScentTrailParticlesAsWolf;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37WolfAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	int32 _maxNumSpawnableScentTrailParticlesAsNonWolf;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37WolfAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _loudNoiseKillerInstinctDuration;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37WolfAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<UK37WolfFormKillerInstinctStatusEffect> _wolfKillerInstinctStatusEffectClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37WolfAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	UAkAudioEvent* _onScentCollectedAkEvent;
};
