/*
 * Reports a map by match, name and seed, together with a list of its items.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "MapCoordData.h"
#include "MapCoordAnalytics.generated.h"

// Records where the items of a map stand.
USTRUCT(BlueprintType)
struct FMapCoordAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MapCoordAnalytics")
	FString MatchId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MapCoordAnalytics")
	FString MapName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MapCoordAnalytics")
	int32 MapSeed;

	// Each entry is an FMapCoordData, which has no match or map id and so depends on the fields
	// above.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MapCoordAnalytics")
	TArray<FMapCoordData> MapItem;
};
