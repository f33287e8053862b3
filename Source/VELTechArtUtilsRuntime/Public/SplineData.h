#pragma once

#include "CoreMinimal.h"
#include "SplineData.generated.h"

// A spline handed to a digital asset, as the transforms of its points.
USTRUCT(BlueprintType)
struct VELTECHARTUTILSRUNTIME_API FSplineData
{
	GENERATED_BODY()

	FSplineData();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SplineData")
	TArray<FTransform> Points;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SplineData")
	FTransform RelativeTransform;
};
