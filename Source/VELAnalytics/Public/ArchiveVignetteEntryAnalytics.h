/*
 * Describes how a player went through one archive entry: when it was selected, how long it was
 * viewed, and how voice-over and autoplay were used. Three ids place the entry, from archive to
 * vignette to entry, and three release dates follow the same levels. Moments are stored as text
 * and durations as doubles.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "ArchiveVignetteEntryAnalytics.generated.h"

// The viewing of one entry of a vignette of the archive.
USTRUCT(BlueprintType)
struct FArchiveVignetteEntryAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ArchiveVignetteEntryAnalytics")
	FString ArchiveId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ArchiveVignetteEntryAnalytics")
	FString VignetteId;

	// The one numeric id of the three; the archive and vignette ids are strings.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ArchiveVignetteEntryAnalytics")
	int32 EntryId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ArchiveVignetteEntryAnalytics")
	FString SelectEntryTimestamp;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ArchiveVignetteEntryAnalytics")
	double EntryTimeSpent;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ArchiveVignetteEntryAnalytics")
	bool IsTaggedAsNew;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ArchiveVignetteEntryAnalytics")
	bool HasVoiceOver;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ArchiveVignetteEntryAnalytics")
	bool StartWithAutoplayEnable;

	// Read it with StartWithAutoplayEnable: true there and false here means autoplay was switched
	// off while the entry was selected.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ArchiveVignetteEntryAnalytics")
	bool IsAutoplayEnableWhenDeselectingEntry;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ArchiveVignetteEntryAnalytics")
	FString StartVoiceoverTimestamp;

	// Holds the longest time, not a sum: plays of 10 and 25 give 25, not 35.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ArchiveVignetteEntryAnalytics")
	double VoiceoverLongestTimeSpent;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ArchiveVignetteEntryAnalytics")
	FString ArchiveReleaseDate;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ArchiveVignetteEntryAnalytics")
	FString VignetteReleaseDate;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ArchiveVignetteEntryAnalytics")
	FString EntryReleaseDate;
};
