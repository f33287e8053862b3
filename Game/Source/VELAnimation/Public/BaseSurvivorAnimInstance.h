/*
 * Declares a class that adds no members; it is an IAnimTagProvider through UPlayerAnimInstance.
 */
#pragma once

#include "CoreMinimal.h"
#include "PlayerAnimInstance.h"
#include "BaseSurvivorAnimInstance.generated.h"

// A survivor's animation instance.
UCLASS(BlueprintType, Blueprintable)
class VELANIMATION_API UBaseSurvivorAnimInstance : public UPlayerAnimInstance
{
	GENERATED_BODY()
};
