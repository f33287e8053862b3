/*
 * Reports the start of a match in a single record: ids, map, seed and mode describe the match, and
 * an array describes its players.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "EGameType.h"
#include "MatchStartPlayerInfos.h"
#include "MatchStartAnalytics.generated.h"

// Records the start of a match.
USTRUCT(BlueprintType)
struct FMatchStartAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchStartAnalytics")
	FString ServerSessionId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchStartAnalytics")
	FString MatchId;

	// A second id beside MatchId; the per-player match report, the map selection record and the
	// lobby record carry it too.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchStartAnalytics")
	FString HalcyonMatchId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchStartAnalytics")
	FString MapName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchStartAnalytics")
	int32 MapSeed;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchStartAnalytics")
	EGameType GameMode;

	// Bots can be listed as well, since each entry has flags for them.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchStartAnalytics")
	TArray<FMatchStartPlayerInfos> PlayersInfos;
};
