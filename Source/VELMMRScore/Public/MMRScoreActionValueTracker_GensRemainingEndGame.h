#pragma once

#include "CoreMinimal.h"
#include "MMRScoreActionValueTrackerBase.h"
#include "MMRScoreActionValueTracker_GensRemainingEndGame.generated.h"

// Tracks the generators left when the end game starts.
UCLASS(Blueprintable, BlueprintType)
class UMMRScoreActionValueTracker_GensRemainingEndGame : public UMMRScoreActionValueTrackerBase
{
	GENERATED_BODY()

public:
	VELMMRSCORE_API UMMRScoreActionValueTracker_GensRemainingEndGame();
};
