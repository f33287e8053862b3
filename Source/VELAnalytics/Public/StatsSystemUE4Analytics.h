/*
 * Event record that splits a statistics snapshot into flat, counter and memory arrays, as
 * FShortStats does, and adds what that structure lacks: a name, a budget flag, the match, the map
 * and the identification fields of the base.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "Stat.h"
#include "Counter.h"
#include "MemoryStat.h"
#include "StatsSystemUE4Analytics.generated.h"

// Records one snapshot of the engine's statistics system.
USTRUCT(BlueprintType)
struct FStatsSystemUE4Analytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "StatsSystemUE4Analytics")
	FString Name;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "StatsSystemUE4Analytics")
	bool bIsBudget;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "StatsSystemUE4Analytics")
	FString MatchId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "StatsSystemUE4Analytics")
	FString MapName;

	// Nothing in the structure ties this array to the two below; their lengths may differ.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "StatsSystemUE4Analytics")
	TArray<FStat> FlatAggregate;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "StatsSystemUE4Analytics")
	TArray<FCounter> CounterAggregate;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "StatsSystemUE4Analytics")
	TArray<FMemoryStat> MemoryAggregate;
};
