#pragma once

#include "CoreMinimal.h"
#include "ENarrativeCollectionAvailabilityState.generated.h"

// Whether a narrative collection can be played now.
UENUM(BlueprintType)
enum class ENarrativeCollectionAvailabilityState : uint8
{
	Ended,
	Available,
	Upcoming,
};
