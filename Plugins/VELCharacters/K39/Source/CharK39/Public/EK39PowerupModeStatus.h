#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "EK39PowerupModeStatus.generated.h"

// Where the killer's powerup mode stands; every effect starts disabled.
UENUM(BlueprintType)
enum class EK39PowerupModeStatus : uint8
{
	Disabled,
	Enabled,
	Withdrawal,
};
