/*
 * Ties a player's facet id to the disabled items that the player had equipped.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "DedicatedServerPlayerEquipDisabledItemAnalytics.generated.h"

USTRUCT(BlueprintType)
struct FDedicatedServerPlayerEquipDisabledItemAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DedicatedServerPlayerEquipDisabledItemAnalytics")
	FString PlayerFacetId;

	/* One string for what may be several ids, so writer and reader must agree on how they are
	   separated. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DedicatedServerPlayerEquipDisabledItemAnalytics")
	FString EquipedDisabledItemIds;
};
