#pragma once

#include "CoreMinimal.h"
#include "EMatchmakingLobbyPlayerState.generated.h"

// A player's state in the matchmaking lobby.
UENUM(BlueprintType)
enum class EMatchmakingLobbyPlayerState : uint8
{
	None,
	Joining,
	NotReady,
	Ready,
};
