/*
 * Gathers what the traps did to one survivor: how often they were attached and started, how the
 * searches went and how they came off. The match id links it to the killer's side of the same
 * match.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "Gameplay_PigSurvivorAnalytics.generated.h"

// One survivor's totals under the Pig's reverse bear traps.
USTRUCT(BlueprintType)
struct FGameplay_PigSurvivorAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_PigSurvivorAnalytics")
	FString MatchId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_PigSurvivorAnalytics")
	int32 RbtAttachedCount;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_PigSurvivorAnalytics")
	int32 ActivatedRbtTimerCount;

	// Successful and failed searches are separate and no total is stored, so the number of
	// searches is their sum: 1 success and 3 failures make 4.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_PigSurvivorAnalytics")
	int32 RbtSuccessSearchCount;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_PigSurvivorAnalytics")
	int32 RbtFailedSearchCount;

	// Removals are split by whether the trap had been activated, so the overall number is this
	// plus the next field.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_PigSurvivorAnalytics")
	int32 RbtDisabledPreActivation;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_PigSurvivorAnalytics")
	int32 RbtDisabledPostActivation;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_PigSurvivorAnalytics")
	float RbtChaseDuration;

	// An average must be weighted when records are merged: 10 over one trap and 40 over two give
	// 30, not 25.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_PigSurvivorAnalytics")
	float RbtAverageTimeLeftBeforeDisable;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_PigSurvivorAnalytics")
	float RbtDuration;
};
