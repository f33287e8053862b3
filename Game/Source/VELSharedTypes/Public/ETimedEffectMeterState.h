#pragma once

#include "CoreMinimal.h"
#include "ETimedEffectMeterState.generated.h"

// How a timed-effect meter shows.
UENUM(BlueprintType)
enum class ETimedEffectMeterState : uint8
{
	Hidden,
	Running,
	Paused,
	Expiring,
};
