/*
 * Element of the weights list in the map selection record, giving a map, its theme and its weight.
 */
#pragma once

#include "CoreMinimal.h"
#include "MapSelectionWeight.generated.h"

// One candidate map.
USTRUCT(BlueprintType)
struct FMapSelectionWeight
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MapSelectionWeight")
	FString MapId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MapSelectionWeight")
	FString ThemeId;

	// Read it against TotalMapWeight in the enclosing record.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MapSelectionWeight")
	float Weight;
};
