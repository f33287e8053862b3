/*
 * Bundles flat, counter and memory statistics in three separate arrays without the record base, so
 * it carries no build or client identification of its own.
 */
#pragma once

#include "CoreMinimal.h"
#include "Stat.h"
#include "Counter.h"
#include "MemoryStat.h"
#include "ShortStats.generated.h"

// Gathers three aggregates.
USTRUCT(BlueprintType)
struct FShortStats
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ShortStats")
	TArray<FStat> FlatAggregate;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ShortStats")
	TArray<FCounter> CounterAggregate;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ShortStats")
	TArray<FMemoryStat> MemoryAggregate;
};
