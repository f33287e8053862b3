/*
 * Records one equip action on the player card as three strings: the kind of item, its id and the
 * screen it was done from. One record has room for one item, so equipping two takes two records.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "PlayerCardEquippedAnalytics.generated.h"

// A player-card item that was equipped.
USTRUCT(BlueprintType)
struct FPlayerCardEquippedAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PlayerCardEquippedAnalytics")
	FString ItemType;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PlayerCardEquippedAnalytics")
	FString ItemId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PlayerCardEquippedAnalytics")
	FString FromScreen;
};
