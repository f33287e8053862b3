#pragma once

#include "CoreMinimal.h"
#include "InteractionDefinition.h"
#include "TargetingTeleportInteraction.generated.h"

// Teleports the killer to the target it chose.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class VELGAMEPLAY_API UTargetingTeleportInteraction : public UInteractionDefinition
{
	GENERATED_BODY()
};
