#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "SpectateToggleVisibilityDelegate.generated.h"

// Asks to show or hide the spectator's input hints.
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FSpectateToggleVisibilityDelegate);
