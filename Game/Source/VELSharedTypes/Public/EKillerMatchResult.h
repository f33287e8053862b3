#pragma once

#include "CoreMinimal.h"
#include "EKillerMatchResult.generated.h"

// How a match ended for the killer.
UENUM(BlueprintType)
enum class EKillerMatchResult : uint8
{
	None,
	Defeat,
	Tie,
	Victory,
	Merciless,
};
