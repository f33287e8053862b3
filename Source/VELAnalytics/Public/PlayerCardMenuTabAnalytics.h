/*
 * Pairs a player-card menu tab with its provider and the screen it was reached from, as plain data
 * for the caller to fill.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "PlayerCardMenuTabAnalytics.generated.h"

// A tab of the player-card menu.
USTRUCT(BlueprintType)
struct FPlayerCardMenuTabAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PlayerCardMenuTabAnalytics")
	FString Provider;

	// A position, so its meaning shifts if the tabs are reordered.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PlayerCardMenuTabAnalytics")
	int32 TabIndex;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PlayerCardMenuTabAnalytics")
	FString FromScreen;
};
