#pragma once

#include "CoreMinimal.h"
#include "ENarrativeCollectibleRewardType.generated.h"

// The kind of reward a narrative collectible grants.
UENUM(BlueprintType)
enum class ENarrativeCollectibleRewardType : uint8
{
	None,
	Currency,
	Cosmetic,
	Lore,
};
