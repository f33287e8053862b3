/*
 * Flattens a player's saved progress into one event: perks and statistics progression travel as
 * strings, beside a points total and a playtime.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "SaveGameSummaryPlayerStatsAnalytics.generated.h"

// Summarises the player's saved statistics.
USTRUCT(BlueprintType)
struct FSaveGameSummaryPlayerStatsAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SaveGameSummaryPlayerStatsAnalytics")
	FString OwnedPerks;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SaveGameSummaryPlayerStatsAnalytics")
	FString PlayerStatsProgression;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SaveGameSummaryPlayerStatsAnalytics")
	int32 ZovidezePoints;

	// 64 bits wide, unlike the 32-bit points above, so a running total can pass 2,147,483,647.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SaveGameSummaryPlayerStatsAnalytics")
	int64 CumulativePlaytime;
};
