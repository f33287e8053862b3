#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "FreeTrialLoginAnalytics.generated.h"

// A login made in the free-trial state.
USTRUCT(BlueprintType)
struct FFreeTrialLoginAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()
};
