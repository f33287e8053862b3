/*
 * Lets designers assign display data to option modes in an asset, keyed by the mode.
 */
#pragma once

#include "CoreMinimal.h"
#include "Engine/PrimaryDataAsset.h"
#include "ECustomMatchOptions.h"
#include "MatchOptionAssetData.h"
#include "MatchConfigOptionsDataAsset.generated.h"

// Gives each option mode its name and icon.
UCLASS(Blueprintable, BlueprintType)
class UMatchConfigOptionsDataAsset : public UPrimaryDataAsset
{
	GENERATED_BODY()

public:
	VELUIVIEWSMOBILE_API UMatchConfigOptionsDataAsset();

	// The enum's Count value can also be picked as a key in the editor, although it marks the end
	// of the modes.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchConfigOptionsDataAsset")
	TMap<ECustomMatchOptions, FMatchOptionAssetData> OptionsData;
};
