#pragma once

#include "CoreMinimal.h"
#include "ELobbyPlayerTagType.generated.h"

// The kind of tag shown over a player in the lobby.
UENUM(BlueprintType)
enum class ELobbyPlayerTagType : uint8
{
	None,
	Info,
	Invite,
	Condition,
};
