#pragma once

#include "CoreMinimal.h"
#include "ELeanState.generated.h"

// Which way a player leans.
UENUM(BlueprintType)
enum class ELeanState : uint8
{
	None,
	Left,
	Right,
};
