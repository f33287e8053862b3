#pragma once

#include "CoreMinimal.h"
#include "CategoryPoints.h"
#include "RatingSignalPoints.generated.h"

// The points of the actions of one emblem category.
USTRUCT(BlueprintType)
struct FRatingSignalPoints
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RatingSignalPoints")
	FString EmblemCategory;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RatingSignalPoints")
	TArray<FCategoryPoints> Actions;
};
