/*
 * Sets the default trace settings of the ground detectors, which placed components and Blueprints
 * can start from. Names start as NAME_None.
 */
#include "BaseGroundDetectorComponent.h"
#include "FootGroundDetectorComponent.h"
#include "FromBoneGroundDetectorComponent.h"

// By default traces run against the world-static channel and simple collision, with 30 units of
// extra distance.
UBaseGroundDetectorComponent::UBaseGroundDetectorComponent()
	: _startTransformName(NAME_None), _walkableCollisionChannel(ECC_WorldStatic), _traceComplex(false), _extraTraceDistance(30.0f),
	  _skinnedMeshComponent(nullptr), _startSlopeTransformName(NAME_None)
{
}

// Returns the zero vector whatever the two arguments are.
FVector UBaseGroundDetectorComponent::GetGroundPosition(const FVector targetPos, const FVector extraOffset)
{
	return FVector::ZeroVector();
}

void UBaseGroundDetectorComponent::InitSkinnedMeshComponent(USkinnedMeshComponent* mesh) {}

// The slope start offset and the movement component keep the zero state of a new object.
UFootGroundDetectorComponent::UFootGroundDetectorComponent()
	: _hipTransformName(NAME_None), _footLength(25.0f), _traceRadius(8.0f), _maxWalkableSlopeAngle(45.0f)
{
}

UFromBoneGroundDetectorComponent::UFromBoneGroundDetectorComponent() {}
