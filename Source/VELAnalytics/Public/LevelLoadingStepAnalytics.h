/*
 * Reports one step of a level load, with the match, map and seed of the load and the time spent on
 * it.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "LevelLoadingStepAnalytics.generated.h"

// Records a step of loading a level.
USTRUCT(BlueprintType)
struct FLevelLoadingStepAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LevelLoadingStepAnalytics")
	FString MatchId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LevelLoadingStepAnalytics")
	FString MapName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LevelLoadingStepAnalytics")
	int32 Seed;

	// Concerns the load as a whole, as opposed to TimeElapsedInStep.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LevelLoadingStepAnalytics")
	float TimeElapsed;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LevelLoadingStepAnalytics")
	float TimeElapsedInStep;

	// The step is text, so no enum ties this struct to a list of steps.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LevelLoadingStepAnalytics")
	FString LoadingStep;

	// Tells a timed-out step from a normal one within the same record type.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LevelLoadingStepAnalytics")
	bool IsTimeout;
};
