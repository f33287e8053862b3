#pragma once

#include "CoreMinimal.h"
#include "CustomizationBaseAnalytics.h"
#include "CustomizationAnalytics.generated.h"

// A customization with the id of the match.
USTRUCT(BlueprintType)
struct FCustomizationAnalytics : public FCustomizationBaseAnalytics
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CustomizationAnalytics")
	FString MatchId;
};
