/*
 * Holds the display data of an option mode, as the value type of the options data asset.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/SoftObjectPtr.h"
#include "MatchOptionAssetData.generated.h"

class UPaperSprite;

// The name and icon of one option mode.
USTRUCT(BlueprintType)
struct VELUIVIEWSMOBILE_API FMatchOptionAssetData
{
	GENERATED_BODY()

	FMatchOptionAssetData();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchOptionAssetData")
	FText TextName;

	// Soft, so loading the data asset that contains this struct does not pull in the sprite.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchOptionAssetData")
	TSoftObjectPtr<UPaperSprite> Icon;
};
