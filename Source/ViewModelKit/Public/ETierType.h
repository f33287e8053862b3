#pragma once

#include "CoreMinimal.h"
#include "ETierType.generated.h"

// The depth of a rift tier.
UENUM(BlueprintType)
enum class ETierType : uint8
{
	Lower,
	Deep,
	Infinite,
};
