#pragma once

#include "CoreMinimal.h"
#include "ETomesState.generated.h"

// The state of the tomes screen.
UENUM(BlueprintType)
enum class ETomesState : uint8
{
	Default,
	Loading,
	Locked,
	Disabled,
};
