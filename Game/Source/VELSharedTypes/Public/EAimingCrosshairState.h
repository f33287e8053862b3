#pragma once

#include "CoreMinimal.h"
#include "EAimingCrosshairState.generated.h"

// What the aiming crosshair shows.
UENUM(BlueprintType)
enum class EAimingCrosshairState : uint8
{
	Hidden,
	Idle,
	Aiming,
	Charged,
};
