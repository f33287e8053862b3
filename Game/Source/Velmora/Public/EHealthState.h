#pragma once

#include "CoreMinimal.h"
#include "EHealthState.generated.h"

// How hurt a player is.
UENUM(BlueprintType)
enum class EHealthState : uint8
{
	Healthy,
	Injured,
	Dying,
	Dead,
};
