/*
 * Pairs a string id with a double value; the constructor sets them to empty and 0.0.
 */
#pragma once

#include "CoreMinimal.h"
#include "EmblemTunableItem.generated.h"

// One named emblem value.
USTRUCT(BlueprintType)
struct BUCKETCOMMAND_API FEmblemTunableItem
{
	GENERATED_BODY()

	FEmblemTunableItem();

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FString Id;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	double Value;
};
