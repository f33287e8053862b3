#pragma once

#include "CoreMinimal.h"
#include "CategoryValue.h"
#include "RatingSignalValue.generated.h"

// The values of the actions of one emblem category.
USTRUCT(BlueprintType)
struct FRatingSignalValue
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RatingSignalValue")
	FString EmblemCategory;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RatingSignalValue")
	TArray<FCategoryValue> Actions;
};
