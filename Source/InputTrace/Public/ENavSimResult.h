#pragma once

#include "CoreMinimal.h"
#include "ENavSimResult.generated.h"

// How one simulated navigation step ended.
UENUM(BlueprintType)
enum class ENavSimResult : uint8
{
	Normal = 0,
	Explicit = 1,
	Handled = 2,
	Stopped = 3,
};
