#pragma once

#include "CoreMinimal.h"
#include "MMRScoreActionValueTracker_EventBased.h"
#include "MMRScoreActionValueTracker_EventCustomValueTotal.generated.h"

// Tracks the total of the custom values of the events.
UCLASS(Blueprintable, BlueprintType)
class UMMRScoreActionValueTracker_EventCustomValueTotal : public UMMRScoreActionValueTracker_EventBased
{
	GENERATED_BODY()

public:
	VELMMRSCORE_API UMMRScoreActionValueTracker_EventCustomValueTotal();
};
