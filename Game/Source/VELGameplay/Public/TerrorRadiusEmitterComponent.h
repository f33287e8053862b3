#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "TerrorRadiusEmitterComponent.generated.h"

// Emits a terror radius around its owner.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class VELGAMEPLAY_API UTerrorRadiusEmitterComponent : public UActorComponent
{
	GENERATED_BODY()
};
