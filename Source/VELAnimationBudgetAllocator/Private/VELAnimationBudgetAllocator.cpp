/*
 * Mostly constructors that set starting values: object pointers begin null, and flags get the
 * defaults that instances keep until something overrides them.
 */
#include "AnimBudgeterSignificanceStrategy.h"
#include "RootPrerequisiteRegisteredHandle.h"
#include "SimpleAnimBudgeterSignificanceStrategy.h"
#include "SkeletalMeshActorBudgeted.h"
#include "SkeletalMeshComponentData.h"
#include "VELAnimBudgetAllocatorComponentData.h"
#include "VELAnimationBudgetAllocator.h"
#include "VELSkeletalMeshComponentBudgeted.h"

UAnimBudgeterSignificanceStrategy::UAnimBudgeterSignificanceStrategy() {}

// The value set here also lands on the class default object, so changing it alters strategy
// instances that never overrode the flag.
USimpleAnimBudgeterSignificanceStrategy::USimpleAnimBudgeterSignificanceStrategy() : _tickEvenIfNotRendered(false) {}

UVELAnimationBudgetAllocator::UVELAnimationBudgetAllocator() {}

// Both flags start on, yet both strategy pointers start null: a new component carries no strategy
// until one is assigned.
UVELSkeletalMeshComponentBudgeted::UVELSkeletalMeshComponentBudgeted()
	: _autoRegisterToAnimBudgeter(true), _autoComputeSignificance(true), _significanceStrategy(nullptr),
	  _animBudgeterSignificanceStrategy(nullptr)
{
}

void UVELSkeletalMeshComponentBudgeted::ForceTickPoseAndRefreshBones(float deltaTime) {}

void UVELSkeletalMeshComponentBudgeted::SetAnimationDependency(USkeletalMeshComponent* meshDependency) {}

// The engine base builds its plain skeletal-mesh component: no budgeted one is swapped in.
ASkeletalMeshActorBudgeted::ASkeletalMeshActorBudgeted() {}

FVELAnimBudgetAllocatorComponentData::FVELAnimBudgetAllocatorComponentData() {}

// Without this null, a handle declared as a C++ local would hold an indeterminate pointer.
FRootPrerequisiteRegisteredHandle::FRootPrerequisiteRegisteredHandle() : RootPrerequisite(nullptr) {}

FSkeletalMeshComponentData::FSkeletalMeshComponentData() : SkeletalMeshComponent(nullptr) {}
