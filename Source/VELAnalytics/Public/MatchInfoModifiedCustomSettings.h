#pragma once

#include "CoreMinimal.h"
#include "MatchInfoModifiedCustomSettings.generated.h"

// One changed setting of a custom match, by name and value.
USTRUCT(BlueprintType)
struct FMatchInfoModifiedCustomSettings
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchInfoModifiedCustomSettings")
	FString Name;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchInfoModifiedCustomSettings")
	FString Value;
};
