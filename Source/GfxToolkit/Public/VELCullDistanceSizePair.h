#pragma once

#include "CoreMinimal.h"
#include "PerPlatformProperties.h"
#include "VELCullDistanceSizePair.generated.h"

// Primitives up to Size are culled beyond CullDistance; both may differ per platform.
USTRUCT(BlueprintType)
struct FVELCullDistanceSizePair
{
	GENERATED_BODY()

	GFXTOOLKIT_API FVELCullDistanceSizePair();

	UPROPERTY(EditAnywhere, Category = "VELCullDistanceSizePair")
	FPerPlatformFloat Size;

	UPROPERTY(EditAnywhere, Category = "VELCullDistanceSizePair")
	FPerPlatformFloat CullDistance;
};
