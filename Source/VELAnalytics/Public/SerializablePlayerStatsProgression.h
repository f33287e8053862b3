#pragma once

#include "CoreMinimal.h"
#include "StatsProgressionData.h"
#include "SerializablePlayerStatsProgression.generated.h"

// Holds the player's statistics progression as an array of FStatsProgressionData.
USTRUCT(BlueprintType)
struct FSerializablePlayerStatsProgression
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SerializablePlayerStatsProgression")
	TArray<FStatsProgressionData> StatsProgression;
};
