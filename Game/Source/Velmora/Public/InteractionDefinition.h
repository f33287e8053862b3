#pragma once

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "InteractionDefinition.generated.h"

// What an interaction is: who may start it, with which input, and the montages it plays.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class VELMORA_API UInteractionDefinition : public USceneComponent
{
	GENERATED_BODY()
};
