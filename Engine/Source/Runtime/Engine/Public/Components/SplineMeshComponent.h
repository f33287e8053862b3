#pragma once

#include "Components/StaticMeshComponent.h"
#include "SplineMeshComponent.generated.h"

// A static mesh bent along a spline segment.
UCLASS(HideCategories = (Physics), meta = (BlueprintSpawnableComponent))
class ENGINE_API USplineMeshComponent : public UStaticMeshComponent
{
	GENERATED_BODY()
};
