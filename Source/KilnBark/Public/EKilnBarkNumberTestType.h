#pragma once

#include "CoreMinimal.h"
#include "EKilnBarkNumberTestType.generated.h"

// How a number decorator compares its operands.
UENUM(BlueprintType)
enum class EKilnBarkNumberTestType : uint8
{
	Equals,
	IsWithin,
	IsWithinInclusive,
};
