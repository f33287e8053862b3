#pragma once

#include "CoreMinimal.h"
#include "DecalSplineCurveDefaults.generated.h"

// The curve values that a new point of a decal spline starts with.
USTRUCT(BlueprintType)
struct DECALTRAILS_API FDecalSplineCurveDefaults
{
	GENERATED_BODY()

	FDecalSplineCurveDefaults();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DecalSplineCurveDefaults")
	FVector DefaultDecalNormal;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DecalSplineCurveDefaults")
	float DefaultDecalTrailWidth;
};
