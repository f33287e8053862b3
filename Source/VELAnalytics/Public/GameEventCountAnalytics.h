/*
 * Carries one tally as plain data, keyed by the match and the event together, so the number means
 * little without both.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "GameEventCountAnalytics.generated.h"

// Records how often a game event happened in a match.
USTRUCT(BlueprintType)
struct FGameEventCountAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "GameEventCountAnalytics")
	FString MatchId;

	// FName comparison ignores case, so two ids that differ only in case are equal.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "GameEventCountAnalytics")
	FName GameEventId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "GameEventCountAnalytics")
	int32 Count;
};
