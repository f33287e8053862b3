/*
 * Perk event that identifies two players by facet id, the revealed survivor and the flashlighted
 * slasher; the remaining fields come from the perk base.
 */
#pragma once

#include "CoreMinimal.h"
#include "BasePerkAnalytics.h"
#include "VidavazavAuraRevealedAnalytics.generated.h"

// An aura revealed through the Vidavazav perk.
USTRUCT(BlueprintType)
struct FVidavazavAuraRevealedAnalytics : public FBasePerkAnalytics
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VidavazavAuraRevealedAnalytics")
	FString RevealedSurvivorFacetId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VidavazavAuraRevealedAnalytics")
	FString FlashlightedSlasherFacetId;
};
