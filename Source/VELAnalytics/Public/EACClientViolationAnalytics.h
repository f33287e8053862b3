#pragma once

#include "CoreMinimal.h"
#include "EACAnalytics.h"
#include "EACClientViolationAnalytics.generated.h"

// A violation reported by the anti-cheat client, with its case.
USTRUCT(BlueprintType)
struct FEACClientViolationAnalytics : public FEACAnalytics
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "EACClientViolationAnalytics")
	FString ViolationCase;
};
