#pragma once

#include "CoreMinimal.h"
#include "ECircleToSquareMethod.generated.h"

// How points of a disc map onto a square.
UENUM(BlueprintType)
enum class ECircleToSquareMethod : uint8
{
	SimpleStretching = 0,
	EllipticalGrid = 1,
	FGSquircular = 2,
};
