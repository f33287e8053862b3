#pragma once

#include "CoreMinimal.h"
#include "RatingEmblemPoints.generated.h"

// The total points and the rating score of one emblem category.
USTRUCT(BlueprintType)
struct FRatingEmblemPoints
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RatingEmblemPoints")
	FString EmblemCategory;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RatingEmblemPoints")
	float TotalPoints;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RatingEmblemPoints")
	int32 MMRScore;
};
