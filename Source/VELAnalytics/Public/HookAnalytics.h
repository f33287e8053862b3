/*
 * Follows one hook stay from start to finish: who was involved, how it ended, how close the killer
 * stayed and what the survivor tried. Values named for the start or enter have to be captured when
 * the stay begins, and the exit ones when it ends. A survivor hooked twice therefore needs two
 * records, told apart by fields such as the start time.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "EHookType.h"
#include "HookAnalytics.generated.h"

// One stay of a survivor on a hook.
USTRUCT(BlueprintType)
struct FHookAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HookAnalytics")
	float HookStartTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HookAnalytics")
	FString FacetIdSurvivor;

	// The three bot flags are uint8 and not bool, so they can hold more than 0 and 1. Test them as
	// numbers and do not assume just two values.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HookAnalytics")
	uint8 SurvivorIsABot;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HookAnalytics")
	FString FacetIdKiller;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HookAnalytics")
	uint8 KillerIsABot;

	// Empty until set, so a stay without a rescuer can leave it blank. It has room for one id even
	// when NumberOfRescuers is above 1.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HookAnalytics")
	FString FacetIdRescuer;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HookAnalytics")
	uint8 RescuerIsABot;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HookAnalytics")
	int32 TimesOnHook;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HookAnalytics")
	FString Outcome;

	// The end time is not stored; it is the start plus this, so 200 and 45 give 245, provided both
	// use the same unit.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HookAnalytics")
	float HookDuration;

	// Started and full attempts are separate, so 3 started with 1 full leaves 2 that were broken
	// off.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HookAnalytics")
	int32 EscapeAttemptStart;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HookAnalytics")
	int32 EscapeAttemptFull;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HookAnalytics")
	int32 SurvivorsRemaining;

	// Values at the start and end of the stay show the change, but not what happened in between.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HookAnalytics")
	int32 NumberOfActiveSurvivorsStart;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HookAnalytics")
	int32 NumberOfActiveSurvivorsEnd;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HookAnalytics")
	int32 NumberOfActiveSurvivorsTotal;

	// Camping time is split over three grades. Nothing here says whether the grades overlap, so
	// adding them may count the same time twice.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HookAnalytics")
	float DurationCampFace;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HookAnalytics")
	float DurationCampHard;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HookAnalytics")
	float DurationCampSoft;

	// Comparing enter and exit shows progress during the stay: equal values mean the stage did not
	// change, while 1 and then 2 mean it moved on by one.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HookAnalytics")
	int32 HookStageOnHookEnter;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HookAnalytics")
	int32 HookStageOnHookExit;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HookAnalytics")
	int32 SecondStageSkillChecksSucceeded;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HookAnalytics")
	int32 SecondStageSkillChecksFailed;

	// Holds the meter's level, while the flag below records whether the survivor used it to get
	// off, so a high level alone does not prove that.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HookAnalytics")
	float AntiCampMeterLevelOnUnhook;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HookAnalytics")
	bool JumpedOffHookWithAntiCampValue;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HookAnalytics")
	int32 NumberOfRescuers;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HookAnalytics")
	float TimeForFirstRescuer;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HookAnalytics")
	FString MatchId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HookAnalytics")
	FString GameMode;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HookAnalytics")
	bool ReverseBearTrapOn;

	// Blueprint access to an enum property requires the enum itself to be a BlueprintType, so
	// EHookType has to keep that specifier.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HookAnalytics")
	EHookType HookType;
};
