#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "OnVelStatsUpdateRequestedDelegate.generated.h"

// Asks for fresh player statistics.
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnVelStatsUpdateRequestedDelegate);
