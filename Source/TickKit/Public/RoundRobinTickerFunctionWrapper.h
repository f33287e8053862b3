#pragma once

#include "CoreMinimal.h"
#include "RoundRobinTickerFunctionWrapper.generated.h"

// What the round-robin ticker keeps per ticked class.
USTRUCT(BlueprintType)
struct FRoundRobinTickerFunctionWrapper
{
	GENERATED_BODY()

	TICKKIT_API FRoundRobinTickerFunctionWrapper();
};
