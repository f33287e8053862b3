#pragma once

#include "CoreMinimal.h"
#include "EACClientInitAnalytics.h"
#include "EACClientAuthInitAnalytics.generated.h"

// The start of the anti-cheat client's authentication.
USTRUCT(BlueprintType)
struct FEACClientAuthInitAnalytics : public FEACClientInitAnalytics
{
	GENERATED_BODY()
};
