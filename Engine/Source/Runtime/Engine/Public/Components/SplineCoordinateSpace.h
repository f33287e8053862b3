#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "SplineCoordinateSpace.generated.h"

// The space that spline positions and directions are given in.
UENUM(BlueprintType)
namespace ESplineCoordinateSpace
{
	enum Type : int
	{
		Local,
		World,
	};
}
