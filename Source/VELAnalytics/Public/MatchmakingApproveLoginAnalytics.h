/*
 * Reports the outcome of a login approval during matchmaking, with the joining user and the number
 * of current players.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "MatchmakingApproveLoginAnalytics.generated.h"

// The approval of a joining user's login.
USTRUCT(BlueprintType)
struct FMatchmakingApproveLoginAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchmakingApproveLoginAnalytics")
	int32 CurrentPlayers;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchmakingApproveLoginAnalytics")
	bool Success;

	// Goes with a false Success; the struct doesn't clear it when the approval succeeds.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchmakingApproveLoginAnalytics")
	FString Error;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchmakingApproveLoginAnalytics")
	FString JoiningUserID;
};
