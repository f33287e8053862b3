/*
 * Element structure for the flat statistic arrays of other records: a label with three floats,
 * with no base and no link to a match.
 */
#pragma once

#include "CoreMinimal.h"
#include "Stat.generated.h"

// One named statistic with its value, minimum and maximum.
USTRUCT(BlueprintType)
struct FStat
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Stat")
	FString Name;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Stat")
	float FloatValue;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Stat")
	float FloatValueMin;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Stat")
	float FloatValueMax;
};
