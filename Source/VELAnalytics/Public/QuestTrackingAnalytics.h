/*
 * Pairs the time of a tracking update with the quests it concerns.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "QuestTrackedData.h"
#include "QuestTrackingAnalytics.generated.h"

// An update of the tracked quests.
USTRUCT(BlueprintType)
struct FQuestTrackingAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "QuestTrackingAnalytics")
	FString QuestTrackingUpdateTs;

	// Each element carries its own action, so one update can report different actions for
	// different quests.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "QuestTrackingAnalytics")
	TArray<FQuestTrackedData> Quests;
};
