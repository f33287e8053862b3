/*
 * Records a frame that took unusually long, together with the context that helps to find the
 * cause: the threshold in force, the map, the game flow, recent log text and the loading work.
 * Current and previous contexts are both kept, so a hitch during a transition shows where the game
 * came from as well as where it was. The struct measures nothing itself.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "FrameHikeAnalytics.generated.h"

// Records one long frame.
USTRUCT(BlueprintType)
struct FFrameHikeAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FrameHikeAnalytics")
	float FrameDeltaTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FrameHikeAnalytics")
	float TimeSinceApplicationStarted;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FrameHikeAnalytics")
	float CurrentTimeoutThreshold;

	// A stored flag; the struct does not compare FrameDeltaTime with CurrentTimeoutThreshold.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FrameHikeAnalytics")
	bool IsOverConnectionTimeLimit;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FrameHikeAnalytics")
	FString CurrentMap;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FrameHikeAnalytics")
	FString CurrentGameMap;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FrameHikeAnalytics")
	FString GameFlowStep;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FrameHikeAnalytics")
	FString CurrentGameFlowContext;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FrameHikeAnalytics")
	FString PreviousGameFlowContext;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FrameHikeAnalytics")
	FString NavigationContext;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FrameHikeAnalytics")
	FString PreviousNavigationContext;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FrameHikeAnalytics")
	FString RecentLogs;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FrameHikeAnalytics")
	FString HalcyonMatchId;

	// In Unreal, flushing async loading blocks the caller until the pending loads finish, so this
	// time can account for part of a long frame.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FrameHikeAnalytics")
	float FlushAsyncLoadingTime;

	// Read with the time: 40 ms over 4 flushes averages 10 ms each, while 40 ms in one flush
	// points to a single long wait.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FrameHikeAnalytics")
	int32 FlushAsyncLoadingCount;

	// Synchronous loads also block the thread that asks for them, but are counted apart from
	// flushes.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FrameHikeAnalytics")
	int32 SyncLoadCount;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FrameHikeAnalytics")
	FString GameType;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FrameHikeAnalytics")
	FString NetMode;
};
