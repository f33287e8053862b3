#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "HUDOnPlayerReplacedByBotDelegate.generated.h"

// Announces that a player was replaced by a bot.
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FHUDOnPlayerReplacedByBotDelegate);
