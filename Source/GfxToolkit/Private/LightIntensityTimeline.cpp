/*
 * Sets the starting values for a component that deals with light intensity over time, and for the
 * entries that pair a light or a material with a multiplier. The functions that follow have empty
 * bodies, so calling them leaves the constructor's values in place.
 */
#include "LightIntensityTimelineComponent.h"
#include "LightMaterialUpdate.h"
#include "LightUpdate.h"

// The multiplier starts at 0.0, not 1.0, so code that fills in an entry must set it along with the
// light.
FLightUpdate::FLightUpdate() : light(nullptr), multiplier(0.0f) {}

FLightMaterialUpdate::FLightMaterialUpdate() : material(nullptr), propertyName(NAME_None), multiplier(0.0f) {}

ULightIntensityTimelineComponent::ULightIntensityTimelineComponent()
{
	randomizeStart = true;
	randomizeLength = false;
	// The starting range runs from 0.5 to 2.0, with the minimum below the maximum, while
	// randomizeLength is off.
	minLength = 0.5f;
	maxLength = 2.0f;
	normalizeCurve = false;
	startTicking = true;
	inputLightUnit = ELightUnits::Unitless;
}

void ULightIntensityTimelineComponent::AddLight(ULightComponent* light, float multiplier) {}

void ULightIntensityTimelineComponent::AddMaterialHelper(UMaterialHelper* matHelper, FName propName, float multiplier) {}

void ULightIntensityTimelineComponent::DeactivateTick() {}

void ULightIntensityTimelineComponent::RegisterForTick() {}

void ULightIntensityTimelineComponent::Reset() {}

void ULightIntensityTimelineComponent::SetLightCurve(UCurveFloat* lightcurve) {}

void ULightIntensityTimelineComponent::SetLightToMaxValue() {}

void ULightIntensityTimelineComponent::SetMaxLength(float newMaxValue) {}

void ULightIntensityTimelineComponent::SetMinLength(float newMinValue) {}

void ULightIntensityTimelineComponent::SetRandomizeLength(bool isRandom) {}
