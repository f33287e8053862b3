/*
 * Captures one award of score: who earned it, who the target was, in which match, for what kind of
 * event and when, with both positions flattened into floats. A row stands for one event, so a
 * player's total has to be summed over the rows that share a MatchId and ScorerFacetId.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "DetailedScoreAnalytics.generated.h"

// One scoring event.
USTRUCT(BlueprintType)
struct FDetailedScoreAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetailedScoreAnalytics")
	FString ScorerFacetId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetailedScoreAnalytics")
	FString TargetFacetId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetailedScoreAnalytics")
	FString MatchId;

	// An FName, unlike the string ids around it: comparing two is cheap and ignores case.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetailedScoreAnalytics")
	FName ScoreTypeId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetailedScoreAnalytics")
	int32 ScoreExperience;

	// Counted within the match and not as a calendar time, so events from different matches can be
	// lined up.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetailedScoreAnalytics")
	float ElapsedMatchTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetailedScoreAnalytics")
	float InstigatorCoordinateX;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetailedScoreAnalytics")
	float InstigatorCoordinateY;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetailedScoreAnalytics")
	float InstigatorCoordinateZ;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetailedScoreAnalytics")
	float TargetCoordinateX;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetailedScoreAnalytics")
	float TargetCoordinateY;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetailedScoreAnalytics")
	float TargetCoordinateZ;
};
