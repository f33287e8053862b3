/*
 * Constructs the animation instance and notify base classes by passing the initializer on.
 */
#include "Animation/AnimInstance.h"
#include "Animation/AnimNotifies/AnimNotify.h"

UAnimInstance::UAnimInstance(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}

UAnimNotify::UAnimNotify(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}
