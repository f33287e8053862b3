/*
 * Holds a list of integer thresholds, which starts empty and can be edited in Blueprints.
 */
#pragma once

#include "CoreMinimal.h"
#include "EmblemThreshold.generated.h"

// The thresholds of one emblem.
USTRUCT(BlueprintType)
struct BUCKETCOMMAND_API FEmblemThreshold
{
	GENERATED_BODY()

	FEmblemThreshold();

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<int32> Thresholds;
};
