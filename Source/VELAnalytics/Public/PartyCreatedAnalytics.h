#pragma once

#include "CoreMinimal.h"
#include "PartyAnalytics.h"
#include "PartyCreatedAnalytics.generated.h"

// The creation of a party, and whether it succeeded.
USTRUCT(BlueprintType)
struct FPartyCreatedAnalytics : public FPartyAnalytics
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PartyCreatedAnalytics")
	bool Success;
};
