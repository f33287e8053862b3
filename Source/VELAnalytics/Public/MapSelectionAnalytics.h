/*
 * Reports which map was selected for a match, with the seed, the odds of that choice and the
 * weights of the candidates.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "MapSelectionWeight.h"
#include "MapSelectionAnalytics.generated.h"

// Records how the map of a match was chosen.
USTRUCT(BlueprintType)
struct FMapSelectionAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MapSelectionAnalytics")
	FString HalcyonMatchId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MapSelectionAnalytics")
	FString SelectedMapId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MapSelectionAnalytics")
	int32 MapSeed;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MapSelectionAnalytics")
	float SelectedMapOdds;

	// Saves a reader from summing MapWeights; the struct doesn't compute it, so the code that
	// fills both must keep them in step.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MapSelectionAnalytics")
	float TotalMapWeight;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MapSelectionAnalytics")
	TArray<FMapSelectionWeight> MapWeights;
};
