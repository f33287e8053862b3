#pragma once

#include "CoreMinimal.h"
#include "MMRScoreActionValueTracker_EventBased.h"
#include "MMRScoreActionValueTracker_EventTriggerCountOncePerTarget.generated.h"

// Tracks how many times an event happened, counting each target once.
UCLASS(Blueprintable, BlueprintType)
class UMMRScoreActionValueTracker_EventTriggerCountOncePerTarget : public UMMRScoreActionValueTracker_EventBased
{
	GENERATED_BODY()

public:
	VELMMRSCORE_API UMMRScoreActionValueTracker_EventTriggerCountOncePerTarget();
};
