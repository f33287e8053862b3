/*
 * Stores a date as plain integers for year, month, day and hour, all of them zero until filled in.
 */
#pragma once

#include "CoreMinimal.h"
#include "RankResetDateData.generated.h"

// One rank reset date.
USTRUCT(BlueprintType)
struct BUCKETCOMMAND_API FRankResetDateData
{
	GENERATED_BODY()

	FRankResetDateData();

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 StartYear;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 StartMonth;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 ResetDay;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 ResetHour;
};
