#pragma once

#include "CoreMinimal.h"
#include "EStoreItemAvailabilityType.generated.h"

// Whether and how a store item can be obtained.
UENUM(BlueprintType)
enum class EStoreItemAvailabilityType : uint8
{
	None,
	Disabled,
	Unavailable,
	Available,
	AlsoAvailable,
};
