#pragma once

#include "CoreMinimal.h"
#include "RankResetDateData.h"
#include "RankGlobalData.generated.h"

// Rules that hold for all ranks. The game types without positive pips are optional
// in the document; the companion flag says whether they were given.
USTRUCT(BlueprintType)
struct BUCKETCOMMAND_API FRankGlobalData
{
	GENERATED_BODY()

	FRankGlobalData();

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 NoPipLossRankThreshold;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 NoRankLossThreshold;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 BaseTrialPips;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 MaxPips;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<FString> NoPositivePipGameTypes;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SkipSerialization)
	bool NoPositivePipGameTypes_IsSet;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<FRankResetDateData> RankResetDates;
};
