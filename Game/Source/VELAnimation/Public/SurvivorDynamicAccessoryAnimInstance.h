#pragma once

#include "CoreMinimal.h"
#include "DynamicAccessoryAnimInstance.h"
#include "SurvivorDynamicAccessoryAnimInstance.generated.h"

// Animates an accessory attached to a survivor.
UCLASS(BlueprintType, Blueprintable)
class VELANIMATION_API USurvivorDynamicAccessoryAnimInstance : public UDynamicAccessoryAnimInstance
{
	GENERATED_BODY()
};
