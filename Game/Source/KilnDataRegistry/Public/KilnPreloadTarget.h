#pragma once

#include "CoreMinimal.h"
#include "KilnPreloadTarget.generated.h"

// Something the data registry loads ahead of use. Holds no data: derived
// structures name what to load.
USTRUCT(BlueprintType)
struct KILNDATAREGISTRY_API FKilnPreloadTarget
{
	GENERATED_BODY()

	FKilnPreloadTarget();
};
