#pragma once

#include "CoreMinimal.h"
#include "Counter.generated.h"

// A named counter with its value, its minimum and its maximum.
USTRUCT(BlueprintType)
struct FCounter
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Counter")
	FString Name;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Counter")
	float FloatValue;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Counter")
	float FloatValueMin;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Counter")
	float FloatValueMax;
};
