/*
 * Adds to the shared matchmaking record the start, end and result of a time in a lobby, with ids
 * for the match and the queue ticket.
 */
#pragma once

#include "CoreMinimal.h"
#include "MatchmakingAnalytics.h"
#include "MatchmakingLobbyAnalytics.generated.h"

// A matchmaking lobby.
USTRUCT(BlueprintType)
struct FMatchmakingLobbyAnalytics : public FMatchmakingAnalytics
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchmakingLobbyAnalytics")
	FString LobbyStartTime;

	// Start and end are both text, so a duration can't be had without parsing them.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchmakingLobbyAnalytics")
	FString LobbyEndTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchmakingLobbyAnalytics")
	FString LobbyResult;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchmakingLobbyAnalytics")
	FString HalcyonMatchId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchmakingLobbyAnalytics")
	FString QueueTicketId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchmakingLobbyAnalytics")
	bool IsPwywLobby;
};
