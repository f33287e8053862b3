#pragma once

#include "CoreMinimal.h"
#include "EItemAvailability.generated.h"

// Whether a player can use an item now.
UENUM(BlueprintType)
enum class EItemAvailability : uint8
{
	Available,
	Locked,
	Unavailable,
};
