#pragma once

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "VELAuraComponent.generated.h"

// Draws the outline through which a player sees an actor's aura.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class VELMORA_API UVELAuraComponent : public USceneComponent
{
	GENERATED_BODY()
};
