#pragma once

#include "CoreMinimal.h"
#include "PartyAnalytics.h"
#include "PartyDisbandedAnalytics.generated.h"

// A party disbanded, with an error text.
USTRUCT(BlueprintType)
struct FPartyDisbandedAnalytics : public FPartyAnalytics
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PartyDisbandedAnalytics")
	FString Error;
};
