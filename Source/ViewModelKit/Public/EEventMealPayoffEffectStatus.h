#pragma once

#include "CoreMinimal.h"
#include "EEventMealPayoffEffectStatus.generated.h"

// Whether the payoff effect of an event meal is running.
UENUM(BlueprintType)
enum class EEventMealPayoffEffectStatus : uint8
{
	Inactive,
	Active,
};
