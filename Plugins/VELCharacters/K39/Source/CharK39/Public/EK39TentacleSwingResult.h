#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "EK39TentacleSwingResult.generated.h"

// How a tentacle swing attempt ended.
UENUM(BlueprintType)
enum class EK39TentacleSwingResult : uint8
{
	NoResult,
	NoSurface,
	InvalidSurface,
	Swing,
	GrabSurvivor,
};
