#pragma once

#include "CoreMinimal.h"
#include "EItemSourceTag.generated.h"

// Where an item can be obtained; one bit per source, so sources combine.
UENUM(BlueprintType)
enum class EItemSourceTag : uint8
{
	None = 0,
	Store = 1,
	Progression = 2,
	Event = 4,
	Pass = 8,
};
