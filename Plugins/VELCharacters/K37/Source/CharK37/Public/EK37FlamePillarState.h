#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "EK37FlamePillarState.generated.h"

// The states of a flame pillar, in the order it goes through them.
UENUM(BlueprintType)
enum class EK37FlamePillarState : uint8
{
	NotSpawned,
	Spawning,
	Erupting,
	Vanishing,
};
