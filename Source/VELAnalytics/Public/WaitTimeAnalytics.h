/*
 * Event record for matchmaking waits, kept in two forms: float durations, and start and stop times
 * as text. Around them stand the match and its mode, and the player's role, party and rank.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "EGameType.h"
#include "EPlayerRole.h"
#include "WaitTimeAnalytics.generated.h"

// The waits before entering a lobby and a match.
USTRUCT(BlueprintType)
struct FWaitTimeAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "WaitTimeAnalytics")
	float EnterLobbyWaitTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "WaitTimeAnalytics")
	float EnterMatchWaitTime;

	// The times are strings apart from the float durations, and the structure does not keep the
	// two in agreement; whoever fills the record has to.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "WaitTimeAnalytics")
	FString MatchWaitStartUtc;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "WaitTimeAnalytics")
	FString MatchWaitStopUtc;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "WaitTimeAnalytics")
	FString LobbyWaitStartUtc;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "WaitTimeAnalytics")
	FString LobbyWaitStopUtc;

	// Only the lobby wait has a stop reason; the match wait has no counterpart.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "WaitTimeAnalytics")
	FString LobbyWaitStopReason;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "WaitTimeAnalytics")
	FString MatchId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "WaitTimeAnalytics")
	EGameType GameMode;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "WaitTimeAnalytics")
	EPlayerRole Role;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "WaitTimeAnalytics")
	int32 PartySize;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "WaitTimeAnalytics")
	int32 Rank;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "WaitTimeAnalytics")
	int32 RankDifference;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "WaitTimeAnalytics")
	int32 DaysSinceReset;
};
