#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "K37FlamePillarLineOfSightTolerance.generated.h"

// An offset from which the line of sight to a pillar's place is tested, and how far the test reaches beyond it.
USTRUCT(BlueprintType)
struct FK37FlamePillarLineOfSightTolerance
{
	GENERATED_BODY()

	CHARK37_API FK37FlamePillarLineOfSightTolerance();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37FlamePillarLineOfSightTolerance")
	FVector2D Offset;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37FlamePillarLineOfSightTolerance")
	float TraceExtension;
};
