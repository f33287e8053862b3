#pragma once

#include "CoreMinimal.h"
#include "EACClientInitAnalytics.h"
#include "EACServerValidateAnalytics.generated.h"

// A validation by the anti-cheat server.
USTRUCT(BlueprintType)
struct FEACServerValidateAnalytics : public FEACClientInitAnalytics
{
	GENERATED_BODY()
};
