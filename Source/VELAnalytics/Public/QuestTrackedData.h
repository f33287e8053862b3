#pragma once

#include "CoreMinimal.h"
#include "QuestTrackedData.generated.h"

// One tracked quest, the element type of Quests.
USTRUCT(BlueprintType)
struct FQuestTrackedData
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "QuestTrackedData")
	FString QuestId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "QuestTrackedData")
	FString Action;
};
