#pragma once

#include "Components/SceneComponent.h"
#include "DecalComponent.generated.h"

// Projects a material onto the surfaces it covers.
UCLASS(meta = (BlueprintSpawnableComponent))
class ENGINE_API UDecalComponent : public USceneComponent
{
	GENERATED_BODY()
};
