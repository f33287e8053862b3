#pragma once

#include "CoreMinimal.h"
#include "ENewsAndMessagesIconType.generated.h"

// The icon of a news or message entry.
UENUM(BlueprintType)
enum class ENewsAndMessagesIconType : uint8
{
	None = 0,
	News = 1,
	Message = 2,
	Reward = 3,
};
