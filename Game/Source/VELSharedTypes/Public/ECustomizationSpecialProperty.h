#pragma once

#include "CoreMinimal.h"
#include "ECustomizationSpecialProperty.generated.h"

// What sets a customization apart; one bit per property, so properties combine.
UENUM()
enum class ECustomizationSpecialProperty : int64
{
	None = 0,
	Linked = 1,
	Animated = 2,
	Exclusive = 4,
	Collaboration = 0x100000000,
};
