#pragma once

#include "CoreMinimal.h"
#include "Components/StaticMeshComponent.h"
#include "SplineHdaMeshComponent.generated.h"

// A static mesh that a digital asset builds along a spline.
UCLASS(Blueprintable, BlueprintType, meta = (BlueprintSpawnableComponent))
class VELTECHARTUTILSRUNTIME_API USplineHdaMeshComponent : public UStaticMeshComponent
{
	GENERATED_BODY()

public:
	USplineHdaMeshComponent();
};
