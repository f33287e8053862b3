#pragma once

#include "CoreMinimal.h"
#include "Components/CapsuleComponent.h"
#include "CapsulePlayerOverlapComponent.generated.h"

// A capsule that notices the players it overlaps.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class VELMORA_API UCapsulePlayerOverlapComponent : public UCapsuleComponent
{
	GENERATED_BODY()
};
