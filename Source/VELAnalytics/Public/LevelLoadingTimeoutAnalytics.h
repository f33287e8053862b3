/*
 * Describes a level load that timed out, with the same match, map, seed, time and step fields as
 * the level-loading step record but without its time-out flag, since the record itself stands for
 * a time-out.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "LevelLoadingTimeoutAnalytics.generated.h"

// Records a time-out while loading a level.
USTRUCT(BlueprintType)
struct FLevelLoadingTimeoutAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LevelLoadingTimeoutAnalytics")
	FString MatchId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LevelLoadingTimeoutAnalytics")
	FString MapName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LevelLoadingTimeoutAnalytics")
	int32 Seed;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LevelLoadingTimeoutAnalytics")
	float TimeElapsed;

	// Time in the step named by LoadingStep, not in the whole load.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LevelLoadingTimeoutAnalytics")
	float TimeElapsedInStep;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LevelLoadingTimeoutAnalytics")
	FString LoadingStep;
};
