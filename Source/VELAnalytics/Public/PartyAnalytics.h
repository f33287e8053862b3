/*
 * Adds the party id to the shared analytic base, so records derived from this struct can be
 * matched by party.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "PartyAnalytics.generated.h"

// Intermediate base of the party records.
USTRUCT(BlueprintType)
struct FPartyAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PartyAnalytics")
	FString PartyId;
};
