/*
 * Extends the shared post-game record with one survivor's category scores, outcome, health state
 * and input devices. Like the killer's record it is passive data, and the inherited members have
 * to be filled along with these.
 */
#pragma once

#include "CoreMinimal.h"
#include "PostGameAnalyticsBase.h"
#include "EHealthState.h"
#include "PostGame_SurvivorAnalytics.generated.h"

// A survivor's post-game record.
USTRUCT(BlueprintType)
struct FPostGame_SurvivorAnalytics : public FPostGameAnalyticsBase
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGame_SurvivorAnalytics")
	int32 Objectives;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGame_SurvivorAnalytics")
	int32 Survival;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGame_SurvivorAnalytics")
	int32 Altruism;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGame_SurvivorAnalytics")
	int32 Boldness;

	// Kept apart from Objectives, as the other three bonuses are from their scores, so a reader
	// can still tell the two portions apart.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGame_SurvivorAnalytics")
	int32 ObjectivesBonus;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGame_SurvivorAnalytics")
	int32 SurvivalBonus;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGame_SurvivorAnalytics")
	int32 AltruismBonus;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGame_SurvivorAnalytics")
	int32 BoldnessBonus;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGame_SurvivorAnalytics")
	FString Outcome;

	// An enum held by value, so EHealthState.h has to be included in full.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGame_SurvivorAnalytics")
	EHealthState DamageState;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGame_SurvivorAnalytics")
	int32 HookedCount;

	// One survivor's number; FPostGame_SurvivorAnalyticsController keeps the same kind of count
	// for several survivors in a map keyed by player.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGame_SurvivorAnalytics")
	int32 RepairCanceledBeforeRegressionStoppedCount;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGame_SurvivorAnalytics")
	bool UsedController;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGame_SurvivorAnalytics")
	bool UsedKeyboard;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGame_SurvivorAnalytics")
	bool UsedHapticsVibration;
};
