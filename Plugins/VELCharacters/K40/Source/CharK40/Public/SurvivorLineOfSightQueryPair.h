#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "SurvivorLineOfSightQueryPair.generated.h"

// The line-of-sight query kept per survivor in range of the K40's second perk; it carries no data.
USTRUCT(BlueprintType)
struct FSurvivorLineOfSightQueryPair
{
	GENERATED_BODY()

	CHARK40_API FSurvivorLineOfSightQueryPair();
};
