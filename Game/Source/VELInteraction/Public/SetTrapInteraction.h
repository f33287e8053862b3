#pragma once

#include "CoreMinimal.h"
#include "InteractionDefinition.h"
#include "SetTrapInteraction.generated.h"

// A killer setting a trap on the ground.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class VELINTERACTION_API USetTrapInteraction : public UInteractionDefinition
{
	GENERATED_BODY()
};
