#pragma once

#include "Components/PrimitiveComponent.h"
#include "SplineComponent.generated.h"

// A curve of points in space, edited in the level.
UCLASS(HideCategories = (Physics, Collision, Lighting, Rendering, Mobile, Trigger), meta = (BlueprintSpawnableComponent))
class ENGINE_API USplineComponent : public UPrimitiveComponent
{
	GENERATED_BODY()
};
