/*
 * Resolves a float for a platform group, falling back to the default when the group has no entry.
 */
#include "PerPlatformProperties.h"

FPerPlatformFloat::FPerPlatformFloat() : FPerPlatformFloat(0.0f) {}

FPerPlatformFloat::FPerPlatformFloat(float InDefault) : Default(InDefault) {}

float FPerPlatformFloat::GetValueForPlatform(FName PlatformGroupName) const
{
	const float* Override = PerPlatform.Find(PlatformGroupName);
	// Tests the pointer, not the value, so an override of 0 still wins.
	return Override ? *Override : Default;
}
