/*
 * Holds a snapshot of physical and virtual memory figures, tied by text to the game-flow step they
 * belong to.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "MemoryUsageAnalytics.generated.h"

// Records memory at a game-flow step.
USTRUCT(BlueprintType)
struct FMemoryUsageAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MemoryUsageAnalytics")
	FString GameFlowStep;

	// The sizes are 64-bit because byte counts soon pass the int32 limit of 2,147,483,647: 8 GiB
	// is 8,589,934,592. They are signed because Blueprint properties cannot be uint64.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MemoryUsageAnalytics")
	int64 TotalPhysical;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MemoryUsageAnalytics")
	int64 TotalVirtual;

	// A peak is a high-water mark, so it can exceed current use.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MemoryUsageAnalytics")
	int64 PeakUsedPhysical;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MemoryUsageAnalytics")
	int64 PeakUsedVirtual;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MemoryUsageAnalytics")
	int64 AvailablePhysical;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MemoryUsageAnalytics")
	int64 AvailableVirtual;
};
