/*
 * Wraps a difficulty's icon in a struct, so it can serve as a map value and gain further fields
 * later.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/SoftObjectPtr.h"
#include "MatchConfigDifficultyData.generated.h"

class UPaperSprite;

// The icon of one bot difficulty.
USTRUCT(BlueprintType)
struct VELUIVIEWSMOBILE_API FMatchConfigDifficultyData
{
	GENERATED_BODY()

	FMatchConfigDifficultyData();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchConfigDifficultyData")
	TSoftObjectPtr<UPaperSprite> DifficultyIcon;
};
