/*
 * Name and float pair used as an array element; it owns no heap memory, so the engine can skip its
 * destruction.
 */
#pragma once

#include "CoreMinimal.h"
#include "StatsProgressionData.generated.h"

// One statistic of the progression.
USTRUCT(BlueprintType)
struct FStatsProgressionData
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "StatsProgressionData")
	FName Name;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "StatsProgressionData")
	float Value;
};
