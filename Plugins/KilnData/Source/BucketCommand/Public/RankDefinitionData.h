#pragma once

#include "CoreMinimal.h"
#include "RankGlobalData.h"
#include "RankGroups.h"
#include "RankThresholdsData.h"
#include "RankDefinitionData.generated.h"

// The rank definition document: pips per rank, rank groups per role and the rules
// of all ranks.
USTRUCT(BlueprintType)
struct BUCKETCOMMAND_API FRankDefinitionData
{
	GENERATED_BODY()

	FRankDefinitionData();

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FRankThresholdsData RankThreshold;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FRankGroups RankGroupDefinition;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FRankGlobalData GlobalData;
};
