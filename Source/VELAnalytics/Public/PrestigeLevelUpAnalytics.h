/*
 * Records one prestige gain: the character, the level reached, the cost and the rewards that came
 * with it.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "PrestigeRewardItemAnalytic.h"
#include "PrestigeLevelUpAnalytics.generated.h"

// A character reaching a new prestige level.
USTRUCT(BlueprintType)
struct FPrestigeLevelUpAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PrestigeLevelUpAnalytics")
	FString CharacterName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PrestigeLevelUpAnalytics")
	int32 NewPrestigeLevel;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PrestigeLevelUpAnalytics")
	int32 BloodpointsSpent;

	// Holds the rewards by value, which needs the full element header. An empty array stands for a
	// level without recorded rewards.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PrestigeLevelUpAnalytics")
	TArray<FPrestigeRewardItemAnalytic> ItemRewards;
};
