#pragma once

#include "CoreMinimal.h"
#include "EFlowNodeGateOperator.generated.h"

// How an iteration gate compares its count with the count it waits for.
UENUM(BlueprintType)
enum class EFlowNodeGateOperator : uint8
{
	EqualTo = 0,
	LessThan = 1,
	LessThanEqualTo = 2,
	MoreThan = 3,
	MoreThanEqualTo = 4,
	Not = 5,
};
