#pragma once

#include "CoreMinimal.h"
#include "ENewsAndMessagesShowcasedItemType.generated.h"

// The kind of item that an authored section showcases.
UENUM(BlueprintType)
enum class ENewsAndMessagesShowcasedItemType : uint8
{
	Character = 0,
	Customization = 1,
	Outfit = 2,
	Currency = 3,
};
