/*
 * Shares the inherited event filter and differs from its sibling trackers by class, with no
 * settings of its own.
 */
#pragma once

#include "CoreMinimal.h"
#include "MMRScoreActionValueTracker_EventBased.h"
#include "MMRScoreActionValueTracker_EventTriggerCount.generated.h"

// Tracks how many times an event happened.
UCLASS(Blueprintable, BlueprintType)
class UMMRScoreActionValueTracker_EventTriggerCount : public UMMRScoreActionValueTracker_EventBased
{
	GENERATED_BODY()

public:
	VELMMRSCORE_API UMMRScoreActionValueTracker_EventTriggerCount();
};
