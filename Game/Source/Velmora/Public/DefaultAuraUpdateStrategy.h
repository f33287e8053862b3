#pragma once

#include "CoreMinimal.h"
#include "VELAuraUpdateStrategy.h"
#include "DefaultAuraUpdateStrategy.generated.h"

// Shows an aura by the game's usual rules.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class VELMORA_API UDefaultAuraUpdateStrategy : public UVELAuraUpdateStrategy
{
	GENERATED_BODY()
};
