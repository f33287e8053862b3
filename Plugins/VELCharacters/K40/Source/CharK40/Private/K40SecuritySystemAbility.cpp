/*
 * Sets the defaults of the security system ability, which brings together the doors, cameras,
 * corridor and battery, and lists what it replicates. The ability holds the classes to create and
 * references to running objects, while UK40SecuritySystemAbilityData holds the timings, distances
 * and battery rates. Battery changes have separate Authority_ and Cosmetic_ handlers, so game
 * rules and display can be kept apart. Clients learn of the battery and the teleport targets
 * through replication.
 */
#include "K40SecuritySystemAbility.h"
#include "K40SecuritySystemAbilityData.h"
#include "SurvivorLineOfSightQueryPair.h"
#include "UObject/CoreNet.h"

UK40SecuritySystemAbility::UK40SecuritySystemAbility()
{
	// These class references start null, so anything that spawns from one has to check it first.
	// Survivor and killer versions are separate fields, and filling one does not fill the other.
	_survivorTryingToRevealKillerEffectClass = nullptr;
	_securityCorridorClassToSpawn = nullptr;
	_securityCorridorTransform = FTransform::Identity();
	_securityDoorTargetableComponentClass = nullptr;
	_survivorSecurityDoorTargetableComponentClass = nullptr;
	_securityDoorTargetingComponentClass = nullptr;
	_survivorSecurityDoorTargetingComponentClass = nullptr;
	_killerTeleportInteractionClass = nullptr;
	_killerRevealComponentClass = nullptr;
	_survivorInOfficeStatusEffectClassToSpawn = nullptr;
	_killerUsingSecurityDoorsStatusEffectClassToSpawn = nullptr;
	_killerUsingSecurityDoorsLingeringStatusEffectClassToSpawn = nullptr;
	_killerRevealEffectClassToSpawn = nullptr;
}

void UK40SecuritySystemAbility::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	// The base ability's replicated fields are added here; the four below only extend that list.
	Super::GetLifetimeReplicatedProps(OutLifetimeProps);
	DOREPLIFETIME(UK40SecuritySystemAbility, _teleportTargets);
	// This field and the two after it refer to objects. Sending the reference does not send the
	// object, which must be replicated itself or have a stable name before a client can resolve
	// it.
	DOREPLIFETIME(UK40SecuritySystemAbility, _killerTeleportInteraction);
	DOREPLIFETIME(UK40SecuritySystemAbility, _killerRevealComponent);
	DOREPLIFETIME(UK40SecuritySystemAbility, _batteryPowerChargeableComponent);
}

void UK40SecuritySystemAbility::Authority_OnBatteryPowerChargeChanged(
	UChargeableComponent* chargeableComponent, float percentCompletionChange, float totalPercentComplete)
{
}

void UK40SecuritySystemAbility::Authority_OnBatteryPowerCompletionStateChanged(
	bool completed, const TArray<AActor*>& instigatorsForCompletion)
{
}

// Takes no change amount, unlike the Authority_ handler, so display code has only the total to
// work from.
void UK40SecuritySystemAbility::Cosmetic_OnBatteryPowerChargeChanged(UChargeableComponent* chargeableComponent, float totalPercentComplete)
{
}

void UK40SecuritySystemAbility::OnRep_BatteryPowerChargeableComponent() const {}

void UK40SecuritySystemAbility::OnRep_TeleportTargets() {}

// Every value explicit, the zero threshold too.
UK40SecuritySystemAbilityData::UK40SecuritySystemAbilityData()
{
	_securityDoorEnterSurvivorInteractionTime = 2.0f;
	_securityDoorEnterKillerInteractionTime = 2.0f;
	_securityDoorOfficeCorridorSurvivorInteractionTime = 2.0f;
	_securityDoorExitSurvivorInteractionTime = 2.0f;
	_securityDoorExitSurvivorUnslashableTime = 1.0f;
	_securityDoorExitKillerInteractionTime = 1.0f;
	_securityDoorExitUndetectableLingeringDuration = 10.0f;
	_securityDoorTeleportKillerInteractionTime = 1.5f;
	_securityDoorSurvivorAuraMaxDistance = 1600.0f;
	_officeJumpscareInteractionTime = 2.5f;
	// The balance depends on these two rates together: one camera's 0.04 is below the charge rate
	// of 0.05, while two cameras' 0.08 is above it. Changing either rate moves that tipping point.
	_batteryPowerChargeRate = 0.05f;
	_batteryPowerDechargeRatePerCameraInUse = 0.04f;
	// At 0.1 for each traversal, five of them add up to the 0.5 the battery has after a reboot.
	// Fractions like 0.1 are not exact in floating point, so compare charge with the threshold by
	// inequality, not equality.
	_batteryPowerConsumptionOnSurvivorDoorTraversal = 0.1f;
	_batteryPowerShutDownThreshold = 0.0f;
	_batteryPowerRebootDuration = 30.0f;
	// Keep this above _batteryPowerShutDownThreshold, or a rebooted battery would start at or
	// under its shutdown level.
	_batteryPowerChargeUponReboot = 0.5f;
	_securityCameraEnterInteractionTime = 1.0f;
	_securityCameraCancelExitInteractionTime = 1.0f;
	_securityCameraTransitioningTimeMinimum = 0.5f;
	// 1800 is larger than the 1600 used for survivor door auras above, so the two ranges do not
	// end at the same point.
	_securityCameraKillerRevealDistance = 1800.0f;
	_securityCameraKillerRevealLookAtAngle = 25.0f;
	_securityCameraKillerRevealLookAtTime = 4.0f;
	_securityCameraKillerRevealToAllTime = 7.0f;
	// Delay and rate share the value 0.5 but are different quantities: the first is a wait, the
	// second a speed of loss.
	_securityCameraKillerRevealDechargeDelay = 0.5f;
	_securityCameraKillerRevealDechargeRate = 0.5f;
	_maxCameraYawDelta = 160.0f;
	_maxCameraPitchDelta = 40.0f;
}

FSurvivorLineOfSightQueryPair::FSurvivorLineOfSightQueryPair() {}
