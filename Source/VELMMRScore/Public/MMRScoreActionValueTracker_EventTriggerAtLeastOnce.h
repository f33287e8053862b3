/*
 * Adds no fields to the event-based tracker; which events matter is set through the filter it
 * inherits.
 */
#pragma once

#include "CoreMinimal.h"
#include "MMRScoreActionValueTracker_EventBased.h"
#include "MMRScoreActionValueTracker_EventTriggerAtLeastOnce.generated.h"

// Tracks whether an event happened at least once.
UCLASS(Blueprintable, BlueprintType)
class UMMRScoreActionValueTracker_EventTriggerAtLeastOnce : public UMMRScoreActionValueTracker_EventBased
{
	GENERATED_BODY()

public:
	VELMMRSCORE_API UMMRScoreActionValueTracker_EventTriggerAtLeastOnce();
};
