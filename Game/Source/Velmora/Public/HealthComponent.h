#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "HealthComponent.generated.h"

// A player's health: injuries, the dying state and what heals them.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class VELMORA_API UHealthComponent : public UActorComponent
{
	GENERATED_BODY()
};
