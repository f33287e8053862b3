/*
 * Adds to the shared matchmaking record the start, end and result of a wait in the queue, and the
 * cross-play setting.
 */
#pragma once

#include "CoreMinimal.h"
#include "MatchmakingAnalytics.h"
#include "MatchmakingQueueAnalytics.generated.h"

// A stay in the matchmaking queue.
USTRUCT(BlueprintType)
struct FMatchmakingQueueAnalytics : public FMatchmakingAnalytics
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchmakingQueueAnalytics")
	FString QueueStartTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchmakingQueueAnalytics")
	FString QueueEndTime;

	// Text, so the type itself doesn't limit which results can occur.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchmakingQueueAnalytics")
	FString QueueResult;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchmakingQueueAnalytics")
	bool CrossPlayEnabled;
};
