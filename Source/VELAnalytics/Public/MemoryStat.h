#pragma once

#include "CoreMinimal.h"
#include "MemoryStat.generated.h"

// One named memory statistic with its value, minimum and maximum.
USTRUCT(BlueprintType)
struct FMemoryStat
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MemoryStat")
	FString Name;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MemoryStat")
	float FloatValue;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MemoryStat")
	float FloatValueMin;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MemoryStat")
	float FloatValueMax;
};
