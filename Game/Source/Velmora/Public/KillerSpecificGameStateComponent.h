#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "KillerSpecificGameStateComponent.generated.h"

// Match state that only one killer's power needs.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class VELMORA_API UKillerSpecificGameStateComponent : public UActorComponent
{
	GENERATED_BODY()
};
