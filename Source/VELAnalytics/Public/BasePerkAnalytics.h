#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "BasePerkAnalytics.generated.h"

// Intermediate base of the six perk-event records that follow.
USTRUCT(BlueprintType)
struct FBasePerkAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BasePerkAnalytics")
	FString MatchId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BasePerkAnalytics")
	float ElapsedMatchTime;
};
