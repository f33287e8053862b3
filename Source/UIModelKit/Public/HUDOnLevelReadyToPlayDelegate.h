#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "HUDOnLevelReadyToPlayDelegate.generated.h"

// Announces that the level is ready to play.
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FHUDOnLevelReadyToPlayDelegate);
