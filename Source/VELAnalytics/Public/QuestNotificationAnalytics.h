/*
 * Pairs the time of a notification update with the modes it covers.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "QuestNotificationData.h"
#include "QuestNotificationAnalytics.generated.h"

// An update of the quest notifications.
USTRUCT(BlueprintType)
struct FQuestNotificationAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "QuestNotificationAnalytics")
	FString QuestNotificationsUpdateTs;

	// Each element joins a set type to an action, so one update can report several modes at once.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "QuestNotificationAnalytics")
	TArray<FQuestNotificationData> NotificationModes;
};
