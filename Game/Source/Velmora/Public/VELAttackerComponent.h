#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "VELAttackerComponent.generated.h"

// Runs the attacks of its killer.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class VELMORA_API UVELAttackerComponent : public UActorComponent
{
	GENERATED_BODY()
};
