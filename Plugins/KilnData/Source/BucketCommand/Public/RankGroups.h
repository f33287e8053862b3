/*
 * Keeps the killer and survivor groups in separate lists, so the two can differ in length and
 * content.
 */
#pragma once

#include "CoreMinimal.h"
#include "RankGroupData.h"
#include "RankGroups.generated.h"

// The rank groups of both roles.
USTRUCT(BlueprintType)
struct BUCKETCOMMAND_API FRankGroups
{
	GENERATED_BODY()

	FRankGroups();

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<FRankGroupData> KillerRankGroup;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<FRankGroupData> SurvivorRankGroup;
};
