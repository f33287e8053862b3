#pragma once

#include "CoreMinimal.h"
#include "EPlayerTeam.generated.h"

// The team of a player.
UENUM(BlueprintType)
enum class EPlayerTeam : uint8
{
	None,
	TeamA,
	TeamB,
};
