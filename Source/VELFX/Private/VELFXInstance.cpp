#include "VELFXInstance.h"

// System, Location, Rotation and Scale keep the zeroed memory of a new object: an
// instance that content never edited has a zero scale.
UVELFXInstance::UVELFXInstance()
	: TranslucentSortPriority(0), TranslucencySortDistanceOffset(0.0f), CastShadow(false), ReceivesDecals(false), OverrideCastShadow(false),
	  OverrideReceivesDecals(false), OverrideTranslucencySortPriority(false), OverrideTranslucencySortDistanceOffset(false)
{
}

UVELFXInstance::~UVELFXInstance() = default;
