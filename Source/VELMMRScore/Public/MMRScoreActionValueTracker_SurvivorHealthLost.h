/*
 * Takes its whole configuration of tags, player flags and conditions from the event-based base,
 * and declares just a constructor.
 */
#pragma once

#include "CoreMinimal.h"
#include "MMRScoreActionValueTracker_EventBased.h"
#include "MMRScoreActionValueTracker_SurvivorHealthLost.generated.h"

// Tracks the health that survivors lost.
UCLASS(Blueprintable, BlueprintType)
class UMMRScoreActionValueTracker_SurvivorHealthLost : public UMMRScoreActionValueTracker_EventBased
{
	GENERATED_BODY()

public:
	VELMMRSCORE_API UMMRScoreActionValueTracker_SurvivorHealthLost();
};
