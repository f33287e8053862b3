#pragma once

#include "CoreMinimal.h"
#include "BasePerkAnalytics.h"
#include "DavevazivDemiseConsumedItemAnalytics.generated.h"

// An item consumed through the Davevaziv Demise perk.
USTRUCT(BlueprintType)
struct FDavevazivDemiseConsumedItemAnalytics : public FBasePerkAnalytics
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DavevazivDemiseConsumedItemAnalytics")
	FString PreviousOwnerSurvivorFacetId;
};
