/*
 * Gives the module's small value structures their zero defaults, so that a newly built value does
 * not hold leftover memory.
 */
#include "Float_NetQuantize8.h"
#include "FloatRotation_NetQuantize8.h"
#include "SpeedBasedNetSyncedValue.h"
#include "YawAndPitchRotator_NetQuantize16.h"
#include "YawAndPitchRotator_NetQuantize32.h"

FFloat_NetQuantize8::FFloat_NetQuantize8() : _value(0.0f) {}

FFloatRotation_NetQuantize8::FFloatRotation_NetQuantize8()
{
	// The member's own default constructor has already zeroed it; this assigns the same zero
	// again.
	_value = FFloat_NetQuantize8();
}

FYawAndPitchRotator_NetQuantize16::FYawAndPitchRotator_NetQuantize16() : _value(0.0f, 0.0f, 0.0f) {}

FYawAndPitchRotator_NetQuantize32::FYawAndPitchRotator_NetQuantize32() : _value(0.0f, 0.0f, 0.0f) {}

FSpeedBasedNetSyncedValue::FSpeedBasedNetSyncedValue()
	: _replicatedValue(0.0f), _replicatedSpeed(0.0f), _replicatedLastUpdateTimestamp(0.0f)
{
}
