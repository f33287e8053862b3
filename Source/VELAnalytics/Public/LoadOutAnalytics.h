#pragma once

#include "CoreMinimal.h"
#include "LoadoutBaseAnalytics.h"
#include "LoadOutAnalytics.generated.h"

// A loadout with the id of the match.
USTRUCT(BlueprintType)
struct FLoadOutAnalytics : public FLoadoutBaseAnalytics
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LoadOutAnalytics")
	FString MatchId;
};
