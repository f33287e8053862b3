#pragma once

#include "CoreMinimal.h"
#include "ELoadoutPartState.generated.h"

// The state of a loadout part during a match.
UENUM(BlueprintType)
enum class ELoadoutPartState : uint8
{
	Available,
	Used,
	Disabled,
};
