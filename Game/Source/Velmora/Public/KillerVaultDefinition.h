#pragma once

#include "CoreMinimal.h"
#include "InteractionDefinition.h"
#include "KillerVaultDefinition.generated.h"

// The killer's vault over an obstacle.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class VELMORA_API UKillerVaultDefinition : public UInteractionDefinition
{
	GENERATED_BODY()
};
