/*
 * Describes how far a player watched one video, placed by its archive, vignette and video ids. The
 * start is text and the time spent a double, so the end of the viewing is not stored directly.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "ArchiveVignetteVideoAnalytics.generated.h"

// The viewing of one video of a vignette of the archive.
USTRUCT(BlueprintType)
struct FArchiveVignetteVideoAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ArchiveVignetteVideoAnalytics")
	FString ArchiveId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ArchiveVignetteVideoAnalytics")
	FString VignetteId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ArchiveVignetteVideoAnalytics")
	FString VideoId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ArchiveVignetteVideoAnalytics")
	FString StartVideoTimestamp;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ArchiveVignetteVideoAnalytics")
	double VideoTimeSpent;

	// Kept apart from VideoTimeSpent, since the record has no video length to compare that time
	// with.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ArchiveVignetteVideoAnalytics")
	bool WasVideoWatchUntilEnd;
};
