/*
 * Holds figures that apply to the Pig alone, apart from the general killer record. The two can be
 * joined through the match id, so both must be given the same value for a match. Nothing here is
 * computed.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "Gameplay_PigKillerAnalytics.generated.h"

// The Pig killer's totals for a match.
USTRUCT(BlueprintType)
struct FGameplay_PigKillerAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_PigKillerAnalytics")
	FString MatchId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_PigKillerAnalytics")
	int32 AmbushHitCount;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_PigKillerAnalytics")
	int32 RbtKilledCount;

	// One counter for each number from 1 to 5, so the spread is kept and not just a sum. A sixth
	// case would need a new property.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_PigKillerAnalytics")
	int32 Rbt1GeneratorCount;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_PigKillerAnalytics")
	int32 Rbt2GeneratorCount;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_PigKillerAnalytics")
	int32 Rbt3GeneratorCount;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_PigKillerAnalytics")
	int32 Rbt4GeneratorCount;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_PigKillerAnalytics")
	int32 Rbt5GeneratorCount;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_PigKillerAnalytics")
	float CrouchDuration;

	// Exit and hook kills have their own counters beside RbtKilledCount. No code here sums them,
	// so do not assume that the parts add up to that count.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_PigKillerAnalytics")
	int32 RbtExitKill;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_PigKillerAnalytics")
	int32 RbtHookKill;
};
