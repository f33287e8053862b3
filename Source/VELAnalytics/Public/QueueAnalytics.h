/*
 * Combines queue and match counts, session timestamps, lifetime totals and the time spent in each
 * menu or lobby into one record per player. It is a passive snapshot: the struct neither counts
 * nor measures time, so its writer has to bring the members up to date before the record is used.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "QueueAnalytics.generated.h"

// A player's queueing and play statistics.
USTRUCT(BlueprintType)
struct FQueueAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "QueueAnalytics")
	int32 TimesQueuedSurvivor;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "QueueAnalytics")
	int32 TimesQueuedKiller;

	// Separate from the times queued, since entering a queue need not lead to a match: 5 queues
	// and 4 matches is a valid pair.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "QueueAnalytics")
	int32 MatchesAsSurvivor;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "QueueAnalytics")
	int32 MatchesAsKiller;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "QueueAnalytics")
	FString SelectedCountry;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "QueueAnalytics")
	FString PlayerName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "QueueAnalytics")
	bool FirstTimePlaying;

	// Not computed from the two role totals below. If each match counts for one role, 12 as
	// survivor and 5 as killer go with 17 here, and the writer has to keep them in step.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "QueueAnalytics")
	int32 CumulativeMatches;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "QueueAnalytics")
	int32 CumulativeMatchesAsSurvivor;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "QueueAnalytics")
	int32 CumulativeMatchesAsKiller;

	// Timestamps are text, and the type checks no format, so writer and reader must agree on one.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "QueueAnalytics")
	FString LastMatchTimestamp;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "QueueAnalytics")
	FString SessionStartTimestamp;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "QueueAnalytics")
	FString SessionEndTimestamp;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "QueueAnalytics")
	FString LastSessionTimestamp;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "QueueAnalytics")
	int32 CumulativeSessions;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "QueueAnalytics")
	float CumulativePlaytime;

	// The TimeIn members are separate floats, and the struct does not relate their sum to
	// CumulativePlaytime.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "QueueAnalytics")
	float TimeInCharacterMenu;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "QueueAnalytics")
	float TimeInZovidezeMenu;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "QueueAnalytics")
	float TimeInLoadoutMenu;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "QueueAnalytics")
	float TimeInCustomizationMenu;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "QueueAnalytics")
	float TimeInFearMarket;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "QueueAnalytics")
	float TimeInTallyScreen;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "QueueAnalytics")
	float TimeInGameMatch;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "QueueAnalytics")
	float TimeInHelpMenu;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "QueueAnalytics")
	float TimeInOfflineLobby;

	// Lobby time in a survivor group has its own member, here and for the online lobby, so the two
	// situations can be compared.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "QueueAnalytics")
	float TimeInOfflineLobbySurvivorGroup;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "QueueAnalytics")
	float TimeInOnlineLobby;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "QueueAnalytics")
	float TimeInOnlineLobbySurvivorGroup;
};
