#pragma once

#include "CoreMinimal.h"
#include "KillerAbilityData.h"
#include "K40SecuritySystemAbilityData.generated.h"

// The tunable values of the K40 security system: times in seconds, distances in world units,
// angles in degrees and battery values as fractions of a full battery.
UCLASS(Blueprintable)
class CHARK40_API UK40SecuritySystemAbilityData : public UKillerAbilityData
{
	GENERATED_BODY()

public:
	UK40SecuritySystemAbilityData();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecuritySystemAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _securityDoorEnterSurvivorInteractionTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecuritySystemAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _securityDoorEnterKillerInteractionTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecuritySystemAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _securityDoorOfficeCorridorSurvivorInteractionTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecuritySystemAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _securityDoorExitSurvivorInteractionTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecuritySystemAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _securityDoorExitSurvivorUnslashableTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecuritySystemAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _securityDoorExitKillerInteractionTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecuritySystemAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _securityDoorExitUndetectableLingeringDuration;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecuritySystemAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _securityDoorTeleportKillerInteractionTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecuritySystemAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _securityDoorSurvivorAuraMaxDistance;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecuritySystemAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _officeJumpscareInteractionTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecuritySystemAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _batteryPowerChargeRate;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecuritySystemAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _batteryPowerDechargeRatePerCameraInUse;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecuritySystemAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _batteryPowerConsumptionOnSurvivorDoorTraversal;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecuritySystemAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _batteryPowerShutDownThreshold;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecuritySystemAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _batteryPowerRebootDuration;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecuritySystemAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _batteryPowerChargeUponReboot;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecuritySystemAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _securityCameraEnterInteractionTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecuritySystemAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _securityCameraCancelExitInteractionTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecuritySystemAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _securityCameraTransitioningTimeMinimum;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecuritySystemAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _securityCameraKillerRevealDistance;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecuritySystemAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _securityCameraKillerRevealLookAtAngle;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecuritySystemAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _securityCameraKillerRevealLookAtTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecuritySystemAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _securityCameraKillerRevealToAllTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecuritySystemAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _securityCameraKillerRevealDechargeDelay;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecuritySystemAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _securityCameraKillerRevealDechargeRate;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecuritySystemAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _maxCameraYawDelta;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecuritySystemAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _maxCameraPitchDelta;
};
