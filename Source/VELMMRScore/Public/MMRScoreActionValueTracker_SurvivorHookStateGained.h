/*
 * Declares no settings itself; content configures it through the tags, player flags and conditions
 * of the event-based base.
 */
#pragma once

#include "CoreMinimal.h"
#include "MMRScoreActionValueTracker_EventBased.h"
#include "MMRScoreActionValueTracker_SurvivorHookStateGained.generated.h"

// Tracks the hook states that survivors gained.
UCLASS(Blueprintable, BlueprintType)
class UMMRScoreActionValueTracker_SurvivorHookStateGained : public UMMRScoreActionValueTracker_EventBased
{
	GENERATED_BODY()

public:
	VELMMRSCORE_API UMMRScoreActionValueTracker_SurvivorHookStateGained();
};
