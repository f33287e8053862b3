/*
 * Reports the incentive percentages fetched for the killer and survivor roles of one game mode.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "MatchIncentivesFetchedAnalytics.generated.h"

// Records the incentives fetched for a game mode.
USTRUCT(BlueprintType)
struct FMatchIncentivesFetchedAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchIncentivesFetchedAnalytics")
	FString GameMode;

	// A whole-number percentage, so 50 stands for 50 percent, and fractions of a percent can't be
	// held.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchIncentivesFetchedAnalytics")
	int32 KillerPercentageIncentive;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchIncentivesFetchedAnalytics")
	int32 SurvivorPercentageIncentive;
};
