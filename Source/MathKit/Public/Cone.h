#pragma once

#include "CoreMinimal.h"
#include "Cone.generated.h"

// A cone in space.
USTRUCT(BlueprintType)
struct FCone
{
	GENERATED_BODY()

	MATHKIT_API FCone();
};
