/*
 * Sets the starting values of the reflection capture spawners: source and brightness in the
 * general class, size in the box and sphere ones.
 */
#include "VELBoxReflectionCaptureSpawnerComponent.h"
#include "VELReflectionCaptureSpawnerComponent.h"
#include "VELSphereReflectionCaptureSpawnerComponent.h"

UVELReflectionCaptureSpawnerComponent::UVELReflectionCaptureSpawnerComponent()
{
	ReflectionSourceType = EReflectionSourceType::CapturedScene;
	SourceCubemapAngle = 0.0f;
	// For a multiplier 1 is neutral and 0 cancels, so these starting values are not
	// interchangeable.
	Brightness = 1.0f;
	ContributionFactor = 0.0f;
	IBLMultiplicator = 1.0f;
	bCanBeTinted = true;
}

void UVELReflectionCaptureSpawnerComponent::SetBrightness(float brightnessNew) {}

void UVELReflectionCaptureSpawnerComponent::SetContributionFactor(float contributionFactorNew) {}

void UVELReflectionCaptureSpawnerComponent::SetIBLMultiplicator(float IBLMultiplicatorNew) {}

UVELBoxReflectionCaptureSpawnerComponent::UVELBoxReflectionCaptureSpawnerComponent()
{
	// In Unreal's default unit, the centimetre, this is 1 metre.
	BoxTransitionDistance = 100.0f;
}

UVELSphereReflectionCaptureSpawnerComponent::UVELSphereReflectionCaptureSpawnerComponent()
{
	// By the same unit, 30 metres.
	InfluenceRadius = 3000.0f;
}
