#pragma once

#include "CoreMinimal.h"
#include "ETestRoutingEnum.generated.h"

// An enumeration to route as a parameter in tests of the router.
UENUM(BlueprintType)
enum class ETestRoutingEnum : uint8
{
	Some = 0,
	Value = 1,
};
