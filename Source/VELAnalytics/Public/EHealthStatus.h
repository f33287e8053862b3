#pragma once

#include "CoreMinimal.h"
#include "EHealthStatus.generated.h"

// Health status of a player.
UENUM(BlueprintType)
enum class EHealthStatus : uint8
{
	Healthy,
	Wounded,
	DeepWounded,
	Dying,
};
