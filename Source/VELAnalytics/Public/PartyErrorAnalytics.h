/*
 * Extends the party base with an error text, so the failure can be traced to its party id.
 */
#pragma once

#include "CoreMinimal.h"
#include "PartyAnalytics.h"
#include "PartyErrorAnalytics.generated.h"

// An error of a party.
USTRUCT(BlueprintType)
struct FPartyErrorAnalytics : public FPartyAnalytics
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PartyErrorAnalytics")
	FString Error;
};
