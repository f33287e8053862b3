#pragma once

#include "CoreMinimal.h"
#include "RankThresholdsData.generated.h"

// Pips per rank. The pips after a reset are optional in the document; the companion
// flag says whether they were given.
USTRUCT(BlueprintType)
struct BUCKETCOMMAND_API FRankThresholdsData
{
	GENERATED_BODY()

	FRankThresholdsData();

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<int32> PipsRequired;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<int32> ResetStartingPips;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SkipSerialization)
	bool ResetStartingPips_IsSet;
};
