#pragma once

#include "CoreMinimal.h"
#include "BasePerkAnalytics.h"
#include "VuvezoziUndetectableHitNearGeneratorAnalytics.generated.h"

// A hit near a generator while undetectable through the Vuvezozi perk.
USTRUCT(BlueprintType)
struct FVuvezoziUndetectableHitNearGeneratorAnalytics : public FBasePerkAnalytics
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VuvezoziUndetectableHitNearGeneratorAnalytics")
	FString HitSurvivorFacetId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VuvezoziUndetectableHitNearGeneratorAnalytics")
	FString AttackingSlasherFacetId;
};
