/*
 * Sets starting values: both numbers of a size and distance pair are 0 on every platform, and the
 * volume component starts enabled and bounded.
 */
#include "VELCullDistanceSizePair.h"
#include "VELCullDistanceVolumeComponent.h"

FVELCullDistanceSizePair::FVELCullDistanceSizePair() : Size(FPerPlatformFloat(0.0f)), CullDistance(FPerPlatformFloat(0.0f)) {}

UVELCullDistanceVolumeComponent::UVELCullDistanceVolumeComponent()
{
	Enabled = true;
	Unbound = false;
}
