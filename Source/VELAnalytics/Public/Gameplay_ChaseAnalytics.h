/*
 * Describes one chase from both sides as a flat record: where each player began and ended, what
 * each did on the way, and when it took place. Nothing is computed here, so derived values such as
 * the chase length are left to the reader. The code that fills it must take the start values when
 * the chase opens and the end values when it closes, as one record holds both.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "Gameplay_ChaseAnalytics.generated.h"

// One chase of a survivor by the killer.
USTRUCT(BlueprintType)
struct FGameplay_ChaseAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_ChaseAnalytics")
	FString MatchId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_ChaseAnalytics")
	FString GameMode;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_ChaseAnalytics")
	bool IsABot;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_ChaseAnalytics")
	FString FacetIdSurvivor;

	// Positions are split into single floats instead of an FVector, so each axis is a property of
	// its own. The three axes belong together and should be sampled at the same moment.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_ChaseAnalytics")
	float CoordXStartKiller;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_ChaseAnalytics")
	float CoordYStartKiller;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_ChaseAnalytics")
	float CoordZStartKiller;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_ChaseAnalytics")
	float CoordXEndKiller;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_ChaseAnalytics")
	float CoordYEndKiller;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_ChaseAnalytics")
	float CoordZEndKiller;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_ChaseAnalytics")
	int32 PalletsDestroyedByKiller;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_ChaseAnalytics")
	int32 WindowsVaultedByKiller;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_ChaseAnalytics")
	int32 PalletsVaultedByKiller;

	// Swings and hits are stored apart so that a hit rate can be worked out: 4 swings with 3 hits
	// give 0.75. Check for zero swings before dividing.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_ChaseAnalytics")
	int32 BasicAttackSwingsByKiller;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_ChaseAnalytics")
	int32 BasicAttackHitsByKiller;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_ChaseAnalytics")
	int32 SpecialAttackAttemptsByKiller;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_ChaseAnalytics")
	int32 SpecialAttackHitsByKiller;

	// The path length cannot be rebuilt from the start and end points, which give no more than the
	// straight line between them. From (0,0,0) to (300,400,0) that line is 500, while the path may
	// be far longer.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_ChaseAnalytics")
	float DistanceCoveredKiller;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_ChaseAnalytics")
	float CoordXStartSurvivor;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_ChaseAnalytics")
	float CoordYStartSurvivor;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_ChaseAnalytics")
	float CoordZStartSurvivor;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_ChaseAnalytics")
	float CoordXEndSurvivor;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_ChaseAnalytics")
	float CoordYEndSurvivor;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_ChaseAnalytics")
	float CoordZEndSurvivor;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_ChaseAnalytics")
	int32 PalletsDroppedBySurvivor;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_ChaseAnalytics")
	int32 PalletsStunnedBySurvivor;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_ChaseAnalytics")
	int32 WindowsVaultedBySurvivor;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_ChaseAnalytics")
	int32 PalletsVaultedBySurvivor;

	// Healing has its own field because start and end health show just the net change. In a common
	// unit, 2 at the start, 1 at the end and 1 healed would mean that 2 were lost.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_ChaseAnalytics")
	int32 StartingHealthOfSurvivor;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_ChaseAnalytics")
	int32 EndingHealthOfSurvivor;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_ChaseAnalytics")
	int32 AmountHealedOfSurvivor;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_ChaseAnalytics")
	FString StartingTileSurvivor;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_ChaseAnalytics")
	FString EndingTileSurvivor;

	// Stored beside the list of tiles and not derived from it, so code that changes one must
	// update the other.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_ChaseAnalytics")
	int32 AmountOfTilesVisitedSurvivor;

	// A TArray keeps order and allows duplicates, so a tile entered twice can appear twice, unlike
	// in a set.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_ChaseAnalytics")
	TArray<FString> TilesVisitedSurvivor;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_ChaseAnalytics")
	float DistanceCoveredSurvivor;

	// Differs from the distance covered: a run of 300 out and 300 back covers 600 but ends with a
	// displacement of 0.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_ChaseAnalytics")
	float DisplacementSurvivor;

	// Start and end are both in seconds and there is no duration field, so the length is end minus
	// start: 120.5 to 150.0 gives 29.5. Both must come from the same clock.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_ChaseAnalytics")
	float ChaseStartTimeInSecond;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay_ChaseAnalytics")
	float ChaseEndTimeInSecond;
};
