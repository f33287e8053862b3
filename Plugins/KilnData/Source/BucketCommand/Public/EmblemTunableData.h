/*
 * Groups a list of emblem items with a map from a string key to a threshold list.
 */
#pragma once

#include "CoreMinimal.h"
#include "EmblemThreshold.h"
#include "EmblemTunableItem.h"
#include "EmblemTunableData.generated.h"

// The emblem tunables document.
USTRUCT(BlueprintType)
struct BUCKETCOMMAND_API FEmblemTunableData
{
	GENERATED_BODY()

	FEmblemTunableData();

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<FEmblemTunableItem> EmblemValues;

	// FString keys compare without regard to case, so keys that differ only in case share one
	// entry.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TMap<FString, FEmblemThreshold> EmblemThresholds;
};
