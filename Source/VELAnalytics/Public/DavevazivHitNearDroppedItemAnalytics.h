#pragma once

#include "CoreMinimal.h"
#include "BasePerkAnalytics.h"
#include "DavevazivHitNearDroppedItemAnalytics.generated.h"

// A survivor hit near a dropped item under the Davevaziv perk.
USTRUCT(BlueprintType)
struct FDavevazivHitNearDroppedItemAnalytics : public FBasePerkAnalytics
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DavevazivHitNearDroppedItemAnalytics")
	FString HitSurvivorFacetId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DavevazivHitNearDroppedItemAnalytics")
	FString AttackingSlasherFacetId;
};
