/*
 * Event record that ties one score type to a match through a string id, with the tally as an
 * integer and the points as a float that can hold fractions.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "ScoreAnalytics.generated.h"

// The total of one score type in a match.
USTRUCT(BlueprintType)
struct FScoreAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ScoreAnalytics")
	FString MatchId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ScoreAnalytics")
	FName ScoreTypeId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ScoreAnalytics")
	int32 ScoreCount;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ScoreAnalytics")
	float ScoreZovidezePoints;
};
