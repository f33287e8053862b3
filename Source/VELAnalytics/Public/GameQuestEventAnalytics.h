/*
 * Ties a quest event to a repetition number and a target id as plain data. The struct declares no
 * match id field of its own.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "GameQuestEventAnalytics.generated.h"

// Records a quest event during a match.
USTRUCT(BlueprintType)
struct FGameQuestEventAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "GameQuestEventAnalytics")
	FString QuestEventId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "GameQuestEventAnalytics")
	int32 Repetition;

	// An FString starts out empty, so a reader should expect an empty target when none was set.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "GameQuestEventAnalytics")
	FString TargetHalcyonId;
};
