#pragma once

#include "CoreMinimal.h"
#include "EVELBarkConversationStopType.generated.h"

// Which conversations a stop request concerns.
UENUM(BlueprintType)
enum class EVELBarkConversationStopType : uint8
{
	None,
	All,
	SpecificIds,
	LowerPriority,
	SpecificPriority,
	HigherPriority,
};
