/*
 * Pairs a vector curve for the decal normal with a float curve for the trail width. Each decal
 * spline owns one such object, and both curves start without points.
 */
#pragma once

#include "CoreMinimal.h"
#include "Components/SplineMetadata.h"
#include "Math/InterpCurveFloat.h"
#include "Math/InterpCurveVector.h"
#include "DecalSplineMetadata.generated.h"

// The decal normal and trail width along a decal spline.
UCLASS(BlueprintType, Blueprintable)
class DECALTRAILS_API UDecalSplineMetadata : public USplineMetadata
{
	GENERATED_BODY()

public:
	UDecalSplineMetadata();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DecalSplineMetadata")
	FInterpCurveVector NormalVector;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DecalSplineMetadata")
	FInterpCurveFloat TrailWidth;
};
