#include "ArmDetectionFanComponent.h"
#include "DetectionFanComponent.h"

// The origin offset and the mesh keep the zero state of a new object.
UDetectionFanComponent::UDetectionFanComponent()
	: _angleRange(FFloatRangeBound::Open(), FFloatRangeBound::Open()), _numberOfSpots(5), _defaultRingRadius(50.0f),
	  _collisionChannel(ECC_Pawn)
{
}

UArmDetectionFanComponent::UArmDetectionFanComponent()
	: _shoulderBone("joint_ShoulderRT_01"), _elbowBone("joint_ElbowRT_01"), _handBone("joint_HandRT_01"), _indexBone("joint_IndexART_01"),
	  _hipBone("joint_HipRT_01")
{
}
