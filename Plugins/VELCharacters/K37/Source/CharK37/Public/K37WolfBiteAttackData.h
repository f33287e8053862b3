/*
 * Groups the settings of a single bite in a data asset, so that the bites of a chain can each use
 * an asset with different values. It has no logic: the fields are private to C++ and reached
 * through the editor and Blueprints. Curves and sound start null, and the attack zone scale starts
 * at 1.0.
 */
#pragma once

#include "CoreMinimal.h"
#include "Engine/DataAsset.h"
#include "K37WolfBiteAttackData.generated.h"

class UAkAudioEvent;
class UCurveFloat;

// The tunables of one bite of a chain: aiming, the attack zone, a speed curve per substate and a sound.
UCLASS(Blueprintable)
class CHARK37_API UK37WolfBiteAttackData : public UDataAsset
{
	GENERATED_BODY()

public:
	// Takes the object initializer, unlike the plain constructor of the ability data, so a
	// definition has to match this form.
	UK37WolfBiteAttackData(const FObjectInitializer& ObjectInitializer);

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37WolfBiteAttackData", meta = (AllowPrivateAccess = "TRUE"))
	float _yawSpeedSmoothingTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37WolfBiteAttackData", meta = (AllowPrivateAccess = "TRUE"))
	bool _useGamepadEmulationForYaw;

	// Starts at 0.0, as does the smoothing time, so an asset that leaves it alone carries a zero
	// yaw scale.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37WolfBiteAttackData", meta = (AllowPrivateAccess = "TRUE"))
	float _yawScale;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37WolfBiteAttackData", meta = (AllowPrivateAccess = "TRUE"))
	float _attackZoneScaleFactor;

	// The first of five curves, one per substate; any of them may be null.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37WolfBiteAttackData", meta = (AllowPrivateAccess = "TRUE"))
	UCurveFloat* _openSubstateSpeedCurve;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37WolfBiteAttackData", meta = (AllowPrivateAccess = "TRUE"))
	UCurveFloat* _hittingSubstateSpeedCurve;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37WolfBiteAttackData", meta = (AllowPrivateAccess = "TRUE"))
	UCurveFloat* _missSubstateSpeedCurve;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37WolfBiteAttackData", meta = (AllowPrivateAccess = "TRUE"))
	UCurveFloat* _successSubstateSpeedCurve;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37WolfBiteAttackData", meta = (AllowPrivateAccess = "TRUE"))
	UCurveFloat* _obstructSubstateSpeedCurve;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37WolfBiteAttackData", meta = (AllowPrivateAccess = "TRUE"))
	UAkAudioEvent* _onBiteStartAkAudioEvent;
};
