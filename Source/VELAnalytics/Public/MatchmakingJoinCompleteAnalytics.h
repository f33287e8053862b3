/*
 * Reports how joining a named session ended, with the result as a number.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "MatchmakingJoinCompleteAnalytics.generated.h"

// The completion of joining a session.
USTRUCT(BlueprintType)
struct FMatchmakingJoinCompleteAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchmakingJoinCompleteAnalytics")
	FString SessionName;

	// An int32, not an enum, so its meaning comes from the code that fills it in.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchmakingJoinCompleteAnalytics")
	int32 Result;
};
