/*
 * Sets the starting values for spline decal trails, held in a component, a preset asset and their
 * helper types. Constructing the spline component also constructs its fade and metadata
 * subobjects, so their constructors run inside its own. Unreal builds a class default object
 * through these constructors too, and saved objects store reflected properties as differences from
 * it, so editing a default can also change existing assets.
 */
#include "DecalDistanceFadeComponent.h"
#include "DecalSplineComponent.h"
#include "DecalSplineCurveDefaults.h"
#include "DecalSplineMetadata.h"
#include "DecalSplinePresetDataAsset.h"
#include "DecalSplineSegmentParameters.h"

FDecalSplineCurveDefaults::FDecalSplineCurveDefaults() : DefaultDecalNormal(0.0, 0.0, 0.0), DefaultDecalTrailWidth(0.0f) {}

FDecalSplineSegmentParameters::FDecalSplineSegmentParameters() {}

UDecalSplineMetadata::UDecalSplineMetadata() {}

// The look values pair up with the spline component's overrides and share their
// defaults, except Roughness (0.5 on the component).
UDecalSplinePresetDataAsset::UDecalSplinePresetDataAsset()
	: bColourTintEnabled(false), Roughness(0.2f), ColourBrightness(1.0f), TrailStretch(8.0f), TrailWidth(100.0f), TrailTextureOffset(0.0f),
	  FadeInSpeed(0.2f), FadeOutSpeed(0.2f), NoiseMaskStrength(0.5f), SortOrder(0), bProjectDecalAlongZAxis(false)
{
}

// At Unreal's default scale of one unit per centimetre, 5000 is 50 metres.
UDecalDistanceFadeComponent::UDecalDistanceFadeComponent() : DecalFadeDistance(5000.0f) {}

UDecalSplineComponent::UDecalSplineComponent()
{
	// CreateDefaultSubobject may only be called during construction, and saved data finds the
	// subobject by this name, so renaming it can lose stored settings.
	DecalDistanceFade = CreateDefaultSubobject<UDecalDistanceFadeComponent>(TEXT("DecalDistanceFade"));
	bParameterOverrideEnabled = false;
	TrailStretchOverride = 8.0f;
	TrailWidthOverride = 100.0f;
	TrailTextureOffsetOverride = 0.0f;
	FadeInSpeedOverride = 0.2f;
	FadeOutSpeedOverride = 0.2f;
	NoiseMaskStrengthOverride = 0.5f;
	RoughnessOverride = 0.5f;
	bColourTintEnabledOverride = false;
	ColourBrightnessOverride = 1.0f;
	SortOrderOverride = 0;
	bProjectDecalAlongZAxisOverride = false;
	DecalMargin = 20.0f;
	// The name must differ from the other subobject's, since both share this component as outer.
	DecalSplineMetadata = CreateDefaultSubobject<UDecalSplineMetadata>(TEXT("DecalSplineMetadata"));
}

void UDecalSplineComponent::AddDecalSplinePoint(const FVector& Position, const ESplineCoordinateSpace::Type CoordinateSpace,
	const bool bUpdateSpline, const FVector& InNormalVector, const float InTrailWidth)
{
}

void UDecalSplineComponent::CreateDecalTrail() {}

void UDecalSplineComponent::DeleteDecalTrail() {}

void UDecalSplineComponent::RebuildDecalTrail() {}

void UDecalSplineComponent::SetDecalPreset(UDecalSplinePresetDataAsset* NewDecalPreset) {}
