#pragma once

#include "CoreMinimal.h"
#include "EInventoryItemType.generated.h"

// What kind of thing an inventory entry is.
UENUM(BlueprintType)
enum class EInventoryItemType : uint8
{
	None,
	Item,
	ItemAddon,
	Offering,
	Perk,
	PowerAddon,
	Customization,
};
