#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "EACAnalytics.generated.h"

// Intermediate base of the Easy Anti-Cheat records.
USTRUCT(BlueprintType)
struct FEACAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "EACAnalytics")
	FString LogMessage;
};
