/*
 * Holds the value and quality that one emblem reached in one match, together with the list of
 * contributions behind it. The contributions are stored by value, so each record owns its
 * breakdown.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "EmblemProgressionDetailsAnalytics.h"
#include "EmblemProgressionAnalytics.generated.h"

// The progression of one emblem in a match.
USTRUCT(BlueprintType)
struct FEmblemProgressionAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "EmblemProgressionAnalytics")
	FString MatchId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "EmblemProgressionAnalytics")
	FString EmblemId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "EmblemProgressionAnalytics")
	float EmblemValue;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "EmblemProgressionAnalytics")
	FString EmblemQuality;

	// Nothing here ties the points to EmblemValue: entries of 10 and 5 do not set it to 15.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "EmblemProgressionAnalytics")
	TArray<FEmblemProgressionDetailsAnalytics> ProgressionDetails;
};
