/*
 * Captures how a map was generated: its seeds, what was placed for each kind of object, pallet and
 * hook figures, spawn positions and the navmesh time. The struct only stores results and generates
 * nothing itself. The match id ties the record to a match.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "ProceduralGenerationAnalytics.generated.h"

// Records the procedural generation of a map.
USTRUCT(BlueprintType)
struct FProceduralGenerationAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ProceduralGenerationAnalytics")
	int32 GenerationSeed;

	// Separate from GenerationSeed; neither is derived from the other here, so reproducing a map
	// from a record should take both into account.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ProceduralGenerationAnalytics")
	int32 MapSeed;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ProceduralGenerationAnalytics")
	FString MapName;

	// The Procedural_ members are text, not counts, so they cannot be summed like the pallet
	// numbers further down.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ProceduralGenerationAnalytics")
	FString Procedural_MeatLocker_Small;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ProceduralGenerationAnalytics")
	FString Procedural_MeatLocker_Big;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ProceduralGenerationAnalytics")
	FString Procedural_Searchable;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ProceduralGenerationAnalytics")
	FString Procedural_EdgeObjects;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ProceduralGenerationAnalytics")
	FString Procedural_LivingWorldObjects;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ProceduralGenerationAnalytics")
	FString Procedural_Hatch;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ProceduralGenerationAnalytics")
	FString Procedural_BookShelves;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ProceduralGenerationAnalytics")
	FString Procedural_BreakableWalls;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ProceduralGenerationAnalytics")
	FString Procedural_Totems;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ProceduralGenerationAnalytics")
	FString Procedural_QuadrantSpawn;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ProceduralGenerationAnalytics")
	int32 PalletSpawned;

	// The struct does not check this against PalletProceduralMax, so keeping the lower bound at or
	// below the upper one is up to the writer.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ProceduralGenerationAnalytics")
	int32 PalletProceduralMin;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ProceduralGenerationAnalytics")
	int32 PalletProceduralMax;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ProceduralGenerationAnalytics")
	int32 PalletProcedural;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ProceduralGenerationAnalytics")
	int32 PalletProceduralSetCount;

	// Has no BlueprintReadWrite because Blueprints do not support uint32, and Unreal Header Tool
	// would reject the specifier. Copying the id to an int32 changes large values: 3,000,000,000
	// becomes -1,294,967,296.
	UPROPERTY(EditAnywhere, Category = "ProceduralGenerationAnalytics")
	uint32 PalletGenerationId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ProceduralGenerationAnalytics")
	int32 PalletGeneric;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ProceduralGenerationAnalytics")
	FString KillerSpawn;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ProceduralGenerationAnalytics")
	FString SurvivorSpawn;

	// Declared here because this struct does not derive from FPostGameAnalyticsBase, which has a
	// member of the same name.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ProceduralGenerationAnalytics")
	FString MatchId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ProceduralGenerationAnalytics")
	int32 HookSpawned;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ProceduralGenerationAnalytics")
	float NavmeshGenerationTime;
};
