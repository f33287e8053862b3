#pragma once

#include "CoreMinimal.h"
#include "EGameState.generated.h"

// The state or outcome of a player in a match.
UENUM(BlueprintType)
enum class EGameState : uint8
{
	None,
	Escaped,
	Sacrificed,
	Killed,
	Disconnected,
	InGame,
};
