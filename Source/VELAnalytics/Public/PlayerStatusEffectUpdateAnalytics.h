/*
 * A snapshot of one player's status effects, placed in a match by its id and elapsed time. The
 * effects are listed as strings, with a separate count beside them.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "PlayerStatusEffectUpdateAnalytics.generated.h"

// The status effects on a player at one moment of a match.
USTRUCT(BlueprintType)
struct FPlayerStatusEffectUpdateAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PlayerStatusEffectUpdateAnalytics")
	FString MatchId;

	// Whole units only: assigning 12.7 stores 12.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PlayerStatusEffectUpdateAnalytics")
	int32 ElapsedMatchTime;

	// Stored apart from the array, so whoever changes StatusEffects must update this as well.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PlayerStatusEffectUpdateAnalytics")
	int32 NbOfConcurrentStatusEffects;

	// Keeps insertion order and accepts duplicates; empty means no effects are listed.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PlayerStatusEffectUpdateAnalytics")
	TArray<FString> StatusEffects;
};
