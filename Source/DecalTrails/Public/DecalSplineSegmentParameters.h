#pragma once

#include "CoreMinimal.h"
#include "DecalSplineSegmentParameters.generated.h"

// What one decal of a trail is laid out with.
USTRUCT(BlueprintType)
struct DECALTRAILS_API FDecalSplineSegmentParameters
{
	GENERATED_BODY()

	FDecalSplineSegmentParameters();
};
