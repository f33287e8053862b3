/*
 * Holds one survivor's match as a flat set of totals, the counterpart of the killer record. Some
 * fields, such as the pallet set-up, the game mode and the start position, appear in both under
 * the same names, so a change to one struct's fields may call for the same change in the other.
 * Durations are floats, and nearly all event tallies are int32. No methods keep related fields in
 * step, so that falls to the code that fills them.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "Gameplay_SurvivorAnalytics.generated.h"

// One survivor's totals for a match.
USTRUCT(BlueprintType)
struct FGameplay_SurvivorAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_SurvivorAnalytics")
	FString MatchId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_SurvivorAnalytics")
	FString GameMode;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_SurvivorAnalytics")
	float Speed;

	// A speed of its own for the injured state, so the effect of an injury is not hidden inside
	// Speed.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_SurvivorAnalytics")
	float InjuredSpeed;

	// Time is split by health state over this field and the next two. To get the share of one
	// state, divide by the sum of the three: 100 injured, 250 healthy and 50 KO give 0.25 injured.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_SurvivorAnalytics")
	float InjuredDuration;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_SurvivorAnalytics")
	float HealthyDuration;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_SurvivorAnalytics")
	float KODuration;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_SurvivorAnalytics")
	int32 PalletSpawned;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_SurvivorAnalytics")
	int32 PalletProcedural;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_SurvivorAnalytics")
	int32 PalletProceduralSetCount;

	// An identifier, so comparing it for equality makes sense but adding it up does not. Blueprint
	// has no uint32, hence the narrower specifiers.
	UPROPERTY(EditAnywhere, Category = "Gameplay_SurvivorAnalytics")
	uint32 PalletGenerationId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_SurvivorAnalytics")
	int32 PalletGeneric;

	// Drops and stuns are counted apart because a pallet can be dropped without stunning anyone.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_SurvivorAnalytics")
	int32 PalletDrop;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_SurvivorAnalytics")
	int32 PalletStun;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_SurvivorAnalytics")
	int32 UnhookCount;

	// Paired with the success count below: 5 heals with 3 successes leave 2 that did not succeed.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_SurvivorAnalytics")
	int32 HealCount;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_SurvivorAnalytics")
	int32 HealCountSuccess;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_SurvivorAnalytics")
	int32 ClosetEnter;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_SurvivorAnalytics")
	int32 Hatch;

	// The total is stored beside the good and great results, and there is no field for failures.
	// If a check ends as good, great or failed, 10 checks with 6 good and 1 great leave 3 failed.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_SurvivorAnalytics")
	int32 SkillCheckCount;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_SurvivorAnalytics")
	int32 SkillCheckCountGood;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_SurvivorAnalytics")
	int32 SkillCheckCountGreat;

	// Late inputs are graded on the same two levels but have their own counters. Nothing here says
	// whether they are also part of the counts above, so do not add the two sets together without
	// checking where they are filled.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_SurvivorAnalytics")
	int32 SkillCheckCountGoodLateInput;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_SurvivorAnalytics")
	int32 SkillCheckCountGreatLateInput;

	// A total over the chases in the record, so the average is this divided by NumChases, and a
	// record with no chases has none.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_SurvivorAnalytics")
	float ChaseDuration;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_SurvivorAnalytics")
	int32 NumChases;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_SurvivorAnalytics")
	int32 HitBySlasherCount;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_SurvivorAnalytics")
	int32 UnhookDeepWoundCount;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_SurvivorAnalytics")
	int32 KOWithDeepWoundCount;

	// Stored in its own right beside the more specific deep wound counts, which are not summed
	// here to produce it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_SurvivorAnalytics")
	int32 AllDeepWoundCount;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_SurvivorAnalytics")
	int32 KillerInflictDeepWoundWithPowerCount;

	// Same name and type as in the killer record, and likewise out of Blueprint's reach because it
	// is a uint32.
	UPROPERTY(EditAnywhere, Category = "Gameplay_SurvivorAnalytics")
	uint32 AmountTilesVisited;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_SurvivorAnalytics")
	float StartX;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_SurvivorAnalytics")
	float StartY;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_SurvivorAnalytics")
	float StartZ;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_SurvivorAnalytics")
	int32 EmotePoint;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_SurvivorAnalytics")
	int32 EmoteCome;

	// Duration and count go together: 30 over 6 crouches is an average of 5. Crawling has a
	// duration but no count, so no such average can be made for it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_SurvivorAnalytics")
	float CrouchingDuration;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_SurvivorAnalytics")
	int32 CrouchingCount;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_SurvivorAnalytics")
	float CrawlingDuration;
};
