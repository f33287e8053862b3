#pragma once

#include "CoreMinimal.h"
#include "EItemRarity.generated.h"

// How rare an item is.
UENUM(BlueprintType)
enum class EItemRarity : uint8
{
	None,
	Common,
	Uncommon,
	Rare,
	VeryRare,
	UltraRare,
};
