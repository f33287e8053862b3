#pragma once

#include "CoreMinimal.h"
#include "QuestNotificationData.generated.h"

// One notification mode, the element type of NotificationModes.
USTRUCT(BlueprintType)
struct FQuestNotificationData
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "QuestNotificationData")
	FString SetType;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "QuestNotificationData")
	FString Action;
};
