#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "EK37FlamePillarState.h"
#include "K37FlamePillarStateData.generated.h"

// One row of a flame pillar's state table: how long the state lasts.
USTRUCT(BlueprintType)
struct FK37FlamePillarStateData
{
	GENERATED_BODY()

	CHARK37_API FK37FlamePillarStateData();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37FlamePillarStateData")
	EK37FlamePillarState PillarStateID;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37FlamePillarStateData")
	float StateDuration;
};
