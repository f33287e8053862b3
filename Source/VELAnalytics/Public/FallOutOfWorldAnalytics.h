/*
 * Notes where and when someone dropped out of the level, with the match, the player and a tile
 * name, so that repeated falls around one tile can be grouped.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "FallOutOfWorldAnalytics.generated.h"

// Records a player falling out of the world.
USTRUCT(BlueprintType)
struct FFallOutOfWorldAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FallOutOfWorldAnalytics")
	FString MatchId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FallOutOfWorldAnalytics")
	FString FallOutFacetId;

	// The position is split into three floats. Unreal measures in centimetres with Z pointing up,
	// so a Z of -5000 lies 50 metres below the origin.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FallOutOfWorldAnalytics")
	float X;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FallOutOfWorldAnalytics")
	float Y;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FallOutOfWorldAnalytics")
	float Z;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FallOutOfWorldAnalytics")
	FString TileName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FallOutOfWorldAnalytics")
	float ElapsedMatchTime;
};
