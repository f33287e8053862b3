#pragma once

#include "CoreMinimal.h"
#include "EStaminaBarState.generated.h"

// Whether the stamina bar fills, drains or rests.
UENUM(BlueprintType)
enum class EStaminaBarState : uint8
{
	None,
	Charging,
	Decharging,
};
