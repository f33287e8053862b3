#pragma once

#include "CoreMinimal.h"
#include "ETimerState.generated.h"

// Where a replicated timer stands.
UENUM(BlueprintType)
enum class ETimerState : uint8
{
	Done = 0,
	Cleared = 1,
	Started = 2,
	Paused = 3,
};
