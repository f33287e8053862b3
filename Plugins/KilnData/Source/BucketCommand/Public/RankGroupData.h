/*
 * Pairs a list of emblem thresholds, held as doubles, with a single integer rank threshold.
 */
#pragma once

#include "CoreMinimal.h"
#include "RankGroupData.generated.h"

// One rank group.
USTRUCT(BlueprintType)
struct BUCKETCOMMAND_API FRankGroupData
{
	GENERATED_BODY()

	FRankGroupData();

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<double> EmblemThreshold;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 RankThreshold;
};
