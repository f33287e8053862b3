#pragma once

#include "CoreMinimal.h"
#include "BaseAnalyticController.h"
#include "InGameAnalyticsController.generated.h"

// Gathers analytics while a match is played.
USTRUCT(BlueprintType)
struct FInGameAnalyticsController : public FBaseAnalyticController
{
	GENERATED_BODY()
};
