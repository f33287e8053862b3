#pragma once

#include "CoreMinimal.h"
#include "Animation/AnimInstance.h"
#include "DynamicAccessoryAnimInstance.generated.h"

// Animates an accessory attached to a character.
UCLASS(BlueprintType, Blueprintable)
class VELANIMATION_API UDynamicAccessoryAnimInstance : public UAnimInstance
{
	GENERATED_BODY()
};
