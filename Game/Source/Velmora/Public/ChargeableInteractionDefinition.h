#pragma once

#include "CoreMinimal.h"
#include "InteractionDefinition.h"
#include "ChargeableInteractionDefinition.generated.h"

// An interaction that completes once its charge is full.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class VELMORA_API UChargeableInteractionDefinition : public UInteractionDefinition
{
	GENERATED_BODY()
};
