/*
 * Describes a reward by type and id; having no analytic base, it travels as an element of
 * ItemRewards.
 */
#pragma once

#include "CoreMinimal.h"
#include "PrestigeRewardItemAnalytic.generated.h"

// One reward item of a prestige level.
USTRUCT(BlueprintType)
struct FPrestigeRewardItemAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PrestigeRewardItemAnalytic")
	FString Type;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PrestigeRewardItemAnalytic")
	FString Id;
};
