/*
 * Sets the defaults of the security door and lists what it sends to clients: its survivor
 * targetable component, its connected door and its number. Doors refer to each other through that
 * connection, and the number gives each an identity small enough to send in a camera request. The
 * enter, exit, grab and teleport interactions, the targeting classes and the aura strategy have
 * empty constructors. The animation instance starts with no one entering, leaving or using the
 * camera.
 */
#include "K40SecurityDoor.h"
#include "K40SecurityDoorAnimInstance.h"
#include "K40SecurityDoorAuraUpdateStrategy.h"
#include "K40SecurityDoorEnterInteraction.h"
#include "K40SecurityDoorExitInteraction.h"
#include "K40SecurityDoorKillerEnterInteraction.h"
#include "K40SecurityDoorKillerExitGrabInteraction.h"
#include "K40SecurityDoorKillerExitInteraction.h"
#include "K40SecurityDoorKillerTeleportInteraction.h"
#include "K40SecurityDoorTargetableComponent.h"
#include "K40SecurityDoorTargetableStrategy.h"
#include "UObject/CoreNet.h"

// The camera, the interactions and the owning ability come from content or the running game.
AK40SecurityDoor::AK40SecurityDoor()
{
	// Not in the replicated list below, so a change made on the server does not reach clients
	// through this field.
	_isInUse = false;
	// Zero is also the value clients start with, and Unreal sends only what differs from the
	// default. A door that keeps number 0 therefore causes no OnRep_DoorNumberID call, while one
	// set to 3 does.
	_doorNumberID = 0;
	_targetSpringArmLength = 200.0f;
	// Both tags are text that has to match the tags on the scene components exactly; a mismatch
	// shows up only at run time.
	_anchorRelativeLocationSceneComponentTag = TEXT("anchorRelativeLocation");
	_targetCameraLocationSceneComponentTag = TEXT("targetCameraLocation");
}

void AK40SecurityDoor::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	// Super adds the base actor's replicated fields first; dropping the call would leave them out.
	Super::GetLifetimeReplicatedProps(OutLifetimeProps);
	DOREPLIFETIME(AK40SecurityDoor, _survivorSecurityDoorTargetableComponent);
	DOREPLIFETIME(AK40SecurityDoor, _connectedDoor);
	DOREPLIFETIME(AK40SecurityDoor, _doorNumberID);
}

AK40SecurityDoor* AK40SecurityDoor::GetConnectedDoor() const
{
	return nullptr;
}

AKiller* AK40SecurityDoor::GetCurrentlyInteractingKiller() const
{
	return nullptr;
}

ASurvivor* AK40SecurityDoor::GetCurrentlyInteractingSurvivor() const
{
	return nullptr;
}

int32 AK40SecurityDoor::GetDoorNumberID() const
{
	return 0;
}

AK40SecurityCamera* AK40SecurityDoor::GetSecurityCamera()
{
	return nullptr;
}

bool AK40SecurityDoor::IsInUse() const
{
	return false;
}

bool AK40SecurityDoor::IsPoweredDown() const
{
	return false;
}

// A client may learn of the connection before the other door exists there, in which case the
// reference is null at first. The old door is weak as well, so either one needs a check before
// use.
void AK40SecurityDoor::OnRep_ConnectedDoor(TWeakObjectPtr<AK40SecurityDoor> oldConnectedDoor) {}

void AK40SecurityDoor::OnRep_DoorNumberID() {}

UK40SecurityDoorEnterInteraction::UK40SecurityDoorEnterInteraction() {}

UK40SecurityDoorExitInteraction::UK40SecurityDoorExitInteraction() {}

UK40SecurityDoorKillerEnterInteraction::UK40SecurityDoorKillerEnterInteraction() {}

UK40SecurityDoorKillerExitInteraction::UK40SecurityDoorKillerExitInteraction() {}

UK40SecurityDoorKillerExitGrabInteraction::UK40SecurityDoorKillerExitGrabInteraction() {}

UK40SecurityDoorKillerTeleportInteraction::UK40SecurityDoorKillerTeleportInteraction() {}

UK40SecurityDoorTargetableComponent::UK40SecurityDoorTargetableComponent() {}

UK40SecurityDoorTargetableStrategy::UK40SecurityDoorTargetableStrategy() {}

UK40SecurityDoorAuraUpdateStrategy::UK40SecurityDoorAuraUpdateStrategy() {}

UK40SecurityDoorAnimInstance::UK40SecurityDoorAnimInstance()
{
	// Camera use, entering and exiting are separate flags for survivor and killer, so both can be
	// animated at one door without sharing state.
	_isSurvivorUsingCamera = false;
	_isKillerEntering = false;
	_isKillerExiting = false;
	_isSurvivorEntering = false;
	_isSurvivorExiting = false;
}
