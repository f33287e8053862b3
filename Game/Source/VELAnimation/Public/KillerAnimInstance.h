/*
 * Declares a class that adds no members to UBaseKillerAnimInstance, through which it is also a
 * UPlayerAnimInstance.
 */
#pragma once

#include "CoreMinimal.h"
#include "BaseKillerAnimInstance.h"
#include "KillerAnimInstance.generated.h"

// A killer's main animation instance.
UCLASS(BlueprintType, Blueprintable)
class VELANIMATION_API UKillerAnimInstance : public UBaseKillerAnimInstance
{
	GENERATED_BODY()
};
