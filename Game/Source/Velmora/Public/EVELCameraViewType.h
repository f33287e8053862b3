#pragma once

#include "CoreMinimal.h"
#include "EVELCameraViewType.generated.h"

// The view the lobby camera shows.
UENUM(BlueprintType)
enum class EVELCameraViewType : uint8
{
	None,
	Lobby,
	Shop,
	Collections,
	Archive,
	Prestige,
};
