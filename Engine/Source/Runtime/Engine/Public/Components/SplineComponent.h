#pragma once

#include "Components/PrimitiveComponent.h"
#include "Components/SplineCoordinateSpace.h"
#include "SplineComponent.generated.h"

class USplineMetadata;

// A curve of points in space, edited in the level.
UCLASS(HideCategories = (Physics, Collision, Lighting, Rendering, Mobile, Trigger), meta = (BlueprintSpawnableComponent))
class ENGINE_API USplineComponent : public UPrimitiveComponent
{
	GENERATED_BODY()

public:
	// The per-point data that point edits keep in step; a plain spline has none.
	virtual USplineMetadata* GetSplinePointsMetadata() { return nullptr; }
	virtual const USplineMetadata* GetSplinePointsMetadata() const { return nullptr; }
};
