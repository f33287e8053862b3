#pragma once

#include "Components/SphereComponent.h"
#include "DrawSphereComponent.generated.h"

// A sphere that is only drawn, as a radius preview in the editor.
UCLASS(meta = (BlueprintSpawnableComponent))
class ENGINE_API UDrawSphereComponent : public USphereComponent
{
	GENERATED_BODY()
};
