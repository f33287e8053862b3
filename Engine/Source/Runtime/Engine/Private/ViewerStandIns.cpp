/*
 * Defines the constructors of several small engine classes: a target point actor, the spring arm,
 * camera and billboard components, and the single-node animation instance. Each hands its object
 * initializer to its base and sets no defaults of its own.
 */
#include "Animation/AnimSingleNodeInstance.h"
#include "Camera/CameraComponent.h"
#include "Components/BillboardComponent.h"
#include "Engine/TargetPoint.h"
#include "GameFramework/SpringArmComponent.h"

ATargetPoint::ATargetPoint() : ATargetPoint(FObjectInitializer::Get()) {}

ATargetPoint::ATargetPoint(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}

USpringArmComponent::USpringArmComponent(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}

UCameraComponent::UCameraComponent(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}

UBillboardComponent::UBillboardComponent(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}

UAnimSingleNodeInstance::UAnimSingleNodeInstance(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}
