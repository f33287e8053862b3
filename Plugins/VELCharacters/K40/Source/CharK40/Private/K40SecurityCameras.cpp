/*
 * Sets up the security cameras, the interaction for viewing through them, and the components and
 * effects used to reveal the killer. Shared state travels by replication: the camera sends its
 * rotation and controlling player, the interaction its viewed camera, and the reveal components
 * their flag and chargeable. Input goes the other way, through the Server_ functions of the
 * survivor component. Callers use those names without the _Implementation suffix, because calling
 * the suffixed body directly would run it on the local machine.
 */
#include "K40KillerRevealComponent.h"
#include "K40SecurityCamera.h"
#include "K40SecurityCameraInteraction.h"
#include "K40SecurityCameraKillerRevealComponent.h"
#include "K40SecurityCameraSurvivorComponent.h"
#include "K40SecurityCameraSurvivorTryingToRevealKiller.h"
#include "SecurityCameraRevealKillerEffect.h"
#include "UObject/CoreNet.h"

// The mesh and rotation components come from content.
AK40SecurityCamera::AK40SecurityCamera()
{
	// This value and the flag below are not in the replicated list, so each machine keeps its own
	// copy.
	_currentCameraAngularVelocity = 0.0f;
	_isRotatingWithNonZeroSpeed = false;
	// Both limits are positive, one for each direction: 40 up and 40 down make a span of 80.
	// _maxCameraPitchDelta in UK40SecuritySystemAbilityData is also 40 but is a separate field.
	_maxPitchUp = 40.0f;
	_maxPitchDown = 40.0f;
	_rotationInterpolationSpeed = 10.0f;
}

void AK40SecurityCamera::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	// Keeps the replicated fields of the base actor in the list; without it they would no longer
	// reach clients.
	Super::GetLifetimeReplicatedProps(OutLifetimeProps);
	DOREPLIFETIME(AK40SecurityCamera, _replicatedCameraRotation);
	DOREPLIFETIME(AK40SecurityCamera, _currentlyControllingPlayer);
}

AVELPlayer* AK40SecurityCamera::GetCurrentlyControllingPlayer()
{
	return nullptr;
}

void AK40SecurityCamera::OnRep_CurrentlyControllingPlayer() {}

UK40SecurityCameraInteraction::UK40SecurityCameraInteraction()
{
	_cameraBlendTime = 0.0f;
	// The gap between the two tolerances matters: an input of 0.5 is below the first and above the
	// second, so it counts neither as a full press nor as a release. Bringing them close together
	// would let a stick resting near the limit trigger repeatedly.
	_inputAbsoluteTolerance = 0.95f;
	_inputAbsoluteResetTolerance = 0.01f;
}

void UK40SecurityCameraInteraction::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	Super::GetLifetimeReplicatedProps(OutLifetimeProps);
	DOREPLIFETIME(UK40SecurityCameraInteraction, _currentlyViewedCamera);
}

// The old camera arrives as a weak pointer and may have been destroyed by then, so check it before
// use.
void UK40SecurityCameraInteraction::OnRep_CurrentlyViewCamera(TWeakObjectPtr<AK40SecurityCamera> oldViewedCamera) {}

UK40SecurityCameraSurvivorComponent::UK40SecurityCameraSurvivorComponent()
{
	_cameraRotationNetUpdateFrequency = 0.05f;
}

void UK40SecurityCameraSurvivorComponent::Server_OnCameraDirectionInputPressed_Implementation(const EDirectionalInputKey directionalInput)
{
}

void UK40SecurityCameraSurvivorComponent::Server_SetCameraActorRotation_Implementation(
	const FYawAndPitchRotator_NetQuantize16& newActorRotation)
{
}

// The ID travels as uint8 while doors hand theirs out as int32. Numbers must therefore stay within
// 0 to 255: 256 would wrap to 0 and name a different door.
void UK40SecurityCameraSurvivorComponent::Server_SetCameraToTargetByDoorID_Implementation(const uint8 doorID) {}

UK40SecurityCameraKillerRevealComponent::UK40SecurityCameraKillerRevealComponent()
{
	_isRevealingKiller = false;
}

void UK40SecurityCameraKillerRevealComponent::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	Super::GetLifetimeReplicatedProps(OutLifetimeProps);
	// The starting value is false, so a client joining while the flag is false gets no OnRep call
	// for it.
	DOREPLIFETIME(UK40SecurityCameraKillerRevealComponent, _isRevealingKiller);
}

void UK40SecurityCameraKillerRevealComponent::OnControllingPlayerChanged(AVELPlayer* player) {}

void UK40SecurityCameraKillerRevealComponent::OnOwningCameraConnectedDoorSet() {}

void UK40SecurityCameraKillerRevealComponent::OnRep_IsRevealingKiller(bool oldIsRevealingKiller) {}

UK40KillerRevealComponent::UK40KillerRevealComponent() {}

void UK40KillerRevealComponent::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	Super::GetLifetimeReplicatedProps(OutLifetimeProps);
	// What is sent is a reference. A client can resolve it only if the chargeable component is
	// itself replicated or has a stable name on both sides.
	DOREPLIFETIME(UK40KillerRevealComponent, _revealKillerChargeableComponent);
}

void UK40KillerRevealComponent::OnAuthorityPercentChanged(
	UChargeableComponent* chargeableComponent, float percentCompletionChange, float totalPercentComplete)
{
}

void UK40KillerRevealComponent::OnCosmeticPercentChanged(UChargeableComponent* chargeableComponent, float totalPercentComplete) {}

void UK40KillerRevealComponent::OnRep_RevealKillerChargeableComponent() {}

// The survivor trying to reveal the killer stands out always; the revealed killer does not.
UK40SecurityCameraSurvivorTryingToRevealKiller::UK40SecurityCameraSurvivorTryingToRevealKiller()
{
	_isOutlineAlwaysVisible = true;
	_isUnaffectedByFadeout = true;
}

USecurityCameraRevealKillerEffect::USecurityCameraRevealKillerEffect()
{
	// The base constructor runs first, so these assignments win over whatever it set.
	_isOutlineAlwaysVisible = false;
	_isUnaffectedByFadeout = false;
}
