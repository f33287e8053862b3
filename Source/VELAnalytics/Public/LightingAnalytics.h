/*
 * Reports a single lighting setting of a match as a pair of type and value.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "LightingAnalytics.generated.h"

// Records one lighting setting in a match.
USTRUCT(BlueprintType)
struct FLightingAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LightingAnalytics")
	FString MatchId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LightingAnalytics")
	FString SettingType;

	// One value per record, so several settings of a match need several records.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LightingAnalytics")
	float SettingValue;
};
