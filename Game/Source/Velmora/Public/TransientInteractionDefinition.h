#pragma once

#include "CoreMinimal.h"
#include "InteractionDefinition.h"
#include "TransientInteractionDefinition.generated.h"

// An interaction that is offered only for a while.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class VELMORA_API UTransientInteractionDefinition : public UInteractionDefinition
{
	GENERATED_BODY()
};
