#pragma once

#include "CoreMinimal.h"
#include "EChargingState.generated.h"

// Whether an interaction charges, discharges or holds.
UENUM(BlueprintType)
enum class EChargingState : uint8
{
	Idle,
	Charging,
	Discharging,
};
