#pragma once

#include "CoreMinimal.h"
#include "EACAnalytics.h"
#include "EACClientInitAnalytics.generated.h"

// The initialisation of the anti-cheat client, with a validation error type.
USTRUCT(BlueprintType)
struct FEACClientInitAnalytics : public FEACAnalytics
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "EACClientInitAnalytics")
	uint8 ValidationErrorType;
};
