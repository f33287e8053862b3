#pragma once

#include "CoreMinimal.h"
#include "VELAuraUpdateStrategy.h"
#include "SourceBasedAuraUpdateStrategy.generated.h"

// Shows an aura by who is looking at it.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class VELMORA_API USourceBasedAuraUpdateStrategy : public UVELAuraUpdateStrategy
{
	GENERATED_BODY()
};
