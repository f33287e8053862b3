/*
 * Reports an attempt to create a matchmaking host, with its connection counts, session options,
 * outcome and settings as text. The names of the counts and option flags match those of Unreal's
 * FOnlineSessionSettings, apart from the b prefix.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "MatchmakingHostCreatedAnalytics.generated.h"

// The creation of a matchmaking host.
USTRUCT(BlueprintType)
struct FMatchmakingHostCreatedAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchmakingHostCreatedAnalytics")
	int32 NumPublicConnections;

	// Counted apart from the public connections, so the total is the sum: 4 public and 1 private
	// make 5.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchmakingHostCreatedAnalytics")
	int32 NumPrivateConnections;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchmakingHostCreatedAnalytics")
	bool ShouldAdvertise;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchmakingHostCreatedAnalytics")
	bool IsLANMatch;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchmakingHostCreatedAnalytics")
	bool AllowInvites;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchmakingHostCreatedAnalytics")
	bool UsesPresence;

	// Narrows joining through presence to friends, so read it together with AllowJoinViaPresence.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchmakingHostCreatedAnalytics")
	bool AllowJoinViaPresenceFriendsOnly;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchmakingHostCreatedAnalytics")
	bool AllowJoinInProgress;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchmakingHostCreatedAnalytics")
	bool AllowJoinViaPresence;

	// False marks a failed attempt, so the record alone doesn't prove that a host exists.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchmakingHostCreatedAnalytics")
	bool Success;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchmakingHostCreatedAnalytics")
	FString HostSettings;
};
