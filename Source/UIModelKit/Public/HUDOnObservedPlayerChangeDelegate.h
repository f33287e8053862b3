#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "HUDOnObservedPlayerChangeDelegate.generated.h"

// Announces that the locally observed player changed.
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FHUDOnObservedPlayerChangeDelegate);
