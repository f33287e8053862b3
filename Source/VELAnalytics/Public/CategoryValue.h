#pragma once

#include "CoreMinimal.h"
#include "CategoryValue.generated.h"

// A named category or action with its value.
USTRUCT(BlueprintType)
struct FCategoryValue
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CategoryValue")
	FString Name;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CategoryValue")
	float Value;
};
