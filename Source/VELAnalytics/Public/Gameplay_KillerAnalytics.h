/*
 * Holds one killer's match as a flat set of totals, covering chases, attacks, map objects and
 * movement. Many of the figures come in families, such as a total with its successes, or one value
 * for each of three tiers. No code here links the members of a family, so the code that fills the
 * record must update them together. A new tier or outcome needs a new property, as nothing is
 * stored in an array or map.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "Gameplay_KillerAnalytics.generated.h"

// The killer's totals for a match.
USTRUCT(BlueprintType)
struct FGameplay_KillerAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_KillerAnalytics")
	FString MatchId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_KillerAnalytics")
	FString GameMode;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_KillerAnalytics")
	float Speed;

	// Each tier has a count here and a duration below, so an average stay can be found: 4 entries
	// lasting 60 in total give 15. A count of zero has no average.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_KillerAnalytics")
	int32 BloodlustTier1Count;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_KillerAnalytics")
	int32 BloodlustTier2Count;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_KillerAnalytics")
	int32 BloodlustTier3Count;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_KillerAnalytics")
	float BloodlustTier1Duration;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_KillerAnalytics")
	float BloodlustTier2Duration;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_KillerAnalytics")
	float BloodlustTier3Duration;

	// Kept apart from Speed, so the two can be compared without one being folded into the other.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_KillerAnalytics")
	float BloodlustSpeed;

	// The total is stored and not summed from the two outcomes below, so a finished chase has to
	// raise both the total and one outcome to keep them in step.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_KillerAnalytics")
	int32 ChaseCount;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_KillerAnalytics")
	int32 ChaseCountFail;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_KillerAnalytics")
	int32 ChaseCountSuccess;

	// The tier counters split the chase outcomes further, and there is no counter for a chase
	// outside the three tiers. If each chase is put in one tier at most, 5 failures with tier
	// failures of 1, 1 and 1 leave 2 that reached no tier.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_KillerAnalytics")
	int32 ChaseCountTier1Fail;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_KillerAnalytics")
	int32 ChaseCountTier1Success;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_KillerAnalytics")
	int32 ChaseCountTier2Fail;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_KillerAnalytics")
	int32 ChaseCountTier2Success;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_KillerAnalytics")
	int32 ChaseCountTier3Fail;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_KillerAnalytics")
	int32 ChaseCountTier3Success;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_KillerAnalytics")
	int32 HookCount;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_KillerAnalytics")
	int32 MurderCount;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_KillerAnalytics")
	int32 PalletSpawned;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_KillerAnalytics")
	int32 PalletProcedural;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_KillerAnalytics")
	int32 PalletProceduralSetCount;

	// An identifier and not an amount, so it should not be summed or averaged like the pallet
	// counts around it. Its uint32 type also keeps it out of Blueprint.
	UPROPERTY(EditAnywhere, Category = "Gameplay_KillerAnalytics")
	uint32 PalletGenerationId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_KillerAnalytics")
	int32 PalletGeneric;

	// Destroyed objects have their own counter and are not taken off the spawned count: 10 spawned
	// with 4 destroyed leaves 6.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_KillerAnalytics")
	int32 PalletDestroyed;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_KillerAnalytics")
	int32 BreakableWallSpawned;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_KillerAnalytics")
	int32 BreakableWallDestroyed;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_KillerAnalytics")
	int32 DropCount;

	// For each kind of hit, the plain count is paired with a success count. A rate is success over
	// count, so 8 with 6 successes gives 0.75, and a zero count must be handled first.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_KillerAnalytics")
	int32 HitCloseCount;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_KillerAnalytics")
	int32 HitCloseCountSuccess;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_KillerAnalytics")
	int32 HitFarCount;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_KillerAnalytics")
	int32 HitFarCountSuccess;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_KillerAnalytics")
	int32 HitSpecialCount;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_KillerAnalytics")
	int32 HitSpecialCountSuccess;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_KillerAnalytics")
	int32 ClosetOpen;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_KillerAnalytics")
	int32 ClosetOpenSuccess;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_KillerAnalytics")
	int32 EscapeesHatchCount;

	// Going by the name, this measures time during which one or more survivors hung, so two on
	// hooks for the same 10 seconds would add 10 and not 20.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_KillerAnalytics")
	float SecondesAtLeastOneSurvivorHooked;

	// A uint32, so it cannot be given Blueprint access without changing its type.
	UPROPERTY(EditAnywhere, Category = "Gameplay_KillerAnalytics")
	uint32 AmountTilesVisited;

	// The start point is stored as three separate floats, which have to be read together to give a
	// position.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_KillerAnalytics")
	float StartX;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_KillerAnalytics")
	float StartY;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_KillerAnalytics")
	float StartZ;
};
