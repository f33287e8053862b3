#pragma once

#include "CoreMinimal.h"
#include "Components/BoxComponent.h"
#include "BoxPlayerOverlapComponent.generated.h"

// A box that notices the players it overlaps.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class VELMORA_API UBoxPlayerOverlapComponent : public UBoxComponent
{
	GENERATED_BODY()
};
