#pragma once

#include "CoreMinimal.h"
#include "ERewardType.generated.h"

// The kind of a reward.
UENUM(BlueprintType)
enum class ERewardType : uint8
{
	None,
	Character,
	Currency,
	Customization,
	Perk,
};
