/*
 * Element type of the item list in the map coordinate record.
 */
#pragma once

#include "CoreMinimal.h"
#include "MapCoordData.generated.h"

// One map item.
USTRUCT(BlueprintType)
struct FMapCoordData
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MapCoordData")
	FString Type;

	// Text, not an object pointer, so the record neither keeps an actor alive nor needs one to
	// exist.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MapCoordData")
	FString Actor;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MapCoordData")
	int32 X;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MapCoordData")
	int32 Y;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MapCoordData")
	int32 Z;
};
