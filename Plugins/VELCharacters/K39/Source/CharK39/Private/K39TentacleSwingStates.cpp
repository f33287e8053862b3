/*
 * Constructs the states of a tentacle swing, which share one base class. Apart from the two limits
 * set for attaching and swinging, the constructors add no values of their own.
 */
#include "K39BaseTentacleSwingState.h"
#include "K39TentacleSwingAdjustingState.h"
#include "K39TentacleSwingAttachingState.h"
#include "K39TentacleSwingCooldownState.h"
#include "K39TentacleSwingGrabState.h"
#include "K39TentacleSwingPowerCooldownState.h"
#include "K39TentacleSwingReadyState.h"
#include "K39TentacleSwingSwingingState.h"

UK39BaseTentacleSwingState::UK39BaseTentacleSwingState() {}

UK39TentacleSwingReadyState::UK39TentacleSwingReadyState() {}

UK39TentacleSwingAdjustingState::UK39TentacleSwingAdjustingState() {}

UK39TentacleSwingAttachingState::UK39TentacleSwingAttachingState()
{
	_maximumSurvivorHinderedTimeFailsafe = 3.0f;
}

UK39TentacleSwingSwingingState::UK39TentacleSwingSwingingState()
{
	// Equal to the default _minimumSwingDistance and _destinationDistanceBuffer of the ability
	// data, but a separate literal, so tuning those does not move it.
	_endSwingDestinationDistanceThreshold = 200.0f;
}

void UK39TentacleSwingSwingingState::OnSurvivorInOwnerRangeChanged(const bool inRange) {}

UK39TentacleSwingGrabState::UK39TentacleSwingGrabState() {}

UK39TentacleSwingCooldownState::UK39TentacleSwingCooldownState() {}

UK39TentacleSwingPowerCooldownState::UK39TentacleSwingPowerCooldownState() {}
