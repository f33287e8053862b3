#pragma once

#include "CoreMinimal.h"
#include "KilnDataWeakPtr.generated.h"

// A weakly held piece of definition data. Holds nothing yet: every reference is
// like every other, and none leads to data.
USTRUCT(BlueprintType)
struct KILNDATAMANAGEMENT_API FKilnDataWeakPtr
{
	GENERATED_BODY()

	FKilnDataWeakPtr();
};
