/*
 * Lets designers assign display data to bot difficulties in an asset instead of in code.
 */
#pragma once

#include "CoreMinimal.h"
#include "Engine/PrimaryDataAsset.h"
#include "ECustomMatchDifficulty.h"
#include "MatchConfigDifficultyData.h"
#include "MatchConfigDifficultyDataAsset.generated.h"

// Gives each bot difficulty its icon.
UCLASS(Blueprintable, BlueprintType)
class UMatchConfigDifficultyDataAsset : public UPrimaryDataAsset
{
	GENERATED_BODY()

public:
	VELUIVIEWSMOBILE_API UMatchConfigDifficultyDataAsset();

	// A map holds one entry per difficulty and need not cover the whole enum, so a lookup must
	// handle a missing key.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchConfigDifficultyDataAsset")
	TMap<ECustomMatchDifficulty, FMatchConfigDifficultyData> DifficultiesData;
};
