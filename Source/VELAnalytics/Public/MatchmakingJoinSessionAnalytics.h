#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "MatchmakingJoinSessionAnalytics.generated.h"

// A session join, described by a log text.
USTRUCT(BlueprintType)
struct FMatchmakingJoinSessionAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchmakingJoinSessionAnalytics")
	FString Log;
};
