/*
 * Extends the shared perk record with the two survivors involved when one finds the other.
 */
#pragma once

#include "CoreMinimal.h"
#include "BasePerkAnalytics.h"
#include "KnockoutSurvivorFoundAnalytics.generated.h"

// A survivor found under the Knockout perk.
USTRUCT(BlueprintType)
struct FKnockoutSurvivorFoundAnalytics : public FBasePerkAnalytics
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KnockoutSurvivorFoundAnalytics")
	FString RescuingSurvivorFacetId;

	// Both ids are strings, so swapping this one with the rescuer's would still compile.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KnockoutSurvivorFoundAnalytics")
	FString FoundSurvivorFacetId;
};
