#pragma once

#include "CoreMinimal.h"
#include "EFlagItemType.generated.h"

// The kind of store item a timed flag is shown on.
UENUM(BlueprintType)
enum class EFlagItemType : uint8
{
	Unbreakable,
	Outfit,
	Item,
};
