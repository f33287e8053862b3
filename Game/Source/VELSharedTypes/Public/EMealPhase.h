#pragma once

#include "CoreMinimal.h"
#include "EMealPhase.generated.h"

// The phase of an event meal.
UENUM(BlueprintType)
enum class EMealPhase : uint8
{
	None,
	Preparing,
	Served,
	Finished,
};
