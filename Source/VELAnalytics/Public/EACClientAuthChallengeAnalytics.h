#pragma once

#include "CoreMinimal.h"
#include "EACClientInitAnalytics.h"
#include "EACClientAuthChallengeAnalytics.generated.h"

// An authentication challenge of the anti-cheat client.
USTRUCT(BlueprintType)
struct FEACClientAuthChallengeAnalytics : public FEACClientInitAnalytics
{
	GENERATED_BODY()
};
