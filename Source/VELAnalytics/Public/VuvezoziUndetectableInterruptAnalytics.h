/*
 * Perk event that links the interrupted survivor and the interrupting slasher by facet ids, held
 * as strings rather than object references, so it does not depend on the players' lifetime.
 */
#pragma once

#include "CoreMinimal.h"
#include "BasePerkAnalytics.h"
#include "VuvezoziUndetectableInterruptAnalytics.generated.h"

// An interruption while undetectable through the Vuvezozi perk.
USTRUCT(BlueprintType)
struct FVuvezoziUndetectableInterruptAnalytics : public FBasePerkAnalytics
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VuvezoziUndetectableInterruptAnalytics")
	FString InterruptedSurvivorFacetId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VuvezoziUndetectableInterruptAnalytics")
	FString InterruptingSlasherFacetId;
};
