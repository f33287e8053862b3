#pragma once

#include "CoreMinimal.h"
#include "EObsessionUIState.generated.h"

// How the display shows a player's obsession.
UENUM(BlueprintType)
enum class EObsessionUIState : uint8
{
	None,
	Obsession,
	FormerObsession,
};
