#pragma once

#include "CoreMinimal.h"
#include "ECustomizationCategory.generated.h"

// The slot a customization item fills.
UENUM(BlueprintType)
enum class ECustomizationCategory : uint8
{
	None,
	Head,
	Body,
	Legs,
	Weapon,
	Charm,
};
