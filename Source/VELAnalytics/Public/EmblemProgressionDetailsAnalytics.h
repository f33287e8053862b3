/*
 * Pairs a kind of progression with its points; it needs no match or emblem id because the record
 * that contains it has both.
 */
#pragma once

#include "CoreMinimal.h"
#include "EmblemProgressionDetailsAnalytics.generated.h"

// One contribution to an emblem's progression.
USTRUCT(BlueprintType)
struct FEmblemProgressionDetailsAnalytics
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "EmblemProgressionDetailsAnalytics")
	FString ProgressionType;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "EmblemProgressionDetailsAnalytics")
	float ProgressionPoint;
};
