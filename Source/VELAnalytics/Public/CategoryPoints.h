#pragma once

#include "CoreMinimal.h"
#include "CategoryPoints.generated.h"

// A named category or action with its points.
USTRUCT(BlueprintType)
struct FCategoryPoints
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CategoryPoints")
	FString Name;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CategoryPoints")
	float Points;
};
