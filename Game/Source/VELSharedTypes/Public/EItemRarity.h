#pragma once

#include "CoreMinimal.h"
#include "EItemRarity.generated.h"

// How rare an item is; grades beyond the ordered ones keep values of their own.
UENUM(BlueprintType)
enum class EItemRarity : uint8
{
	None,
	Common,
	Uncommon,
	Rare,
	VeryRare,
	UltraRare,
	Artifact = 16,
};
