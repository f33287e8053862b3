/*
 * Holds what the lobby and queue records have in common: session GUID, role, game type, party
 * size, rank and character. The derived structs add the start, end and result of their own phase.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "EPlayerRole.h"
#include "EGameType.h"
#include "MatchmakingAnalytics.generated.h"

// Intermediate base of the matchmaking lobby and queue records.
USTRUCT(BlueprintType)
struct FMatchmakingAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchmakingAnalytics")
	FString MatchmakingSessionGuid;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchmakingAnalytics")
	EPlayerRole PlayerRole;

	// An enum here, whereas the loadout record stores the game type as text.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchmakingAnalytics")
	EGameType GameType;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchmakingAnalytics")
	int32 PartySize;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchmakingAnalytics")
	int32 Rank;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchmakingAnalytics")
	FString CharacterName;
};
