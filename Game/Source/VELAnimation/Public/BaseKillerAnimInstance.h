#pragma once

#include "CoreMinimal.h"
#include "PlayerAnimInstance.h"
#include "BaseKillerAnimInstance.generated.h"

// The base of a killer's animation instances.
UCLASS(BlueprintType, Blueprintable)
class VELANIMATION_API UBaseKillerAnimInstance : public UPlayerAnimInstance
{
	GENERATED_BODY()
};
