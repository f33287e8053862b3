#pragma once

#include "CoreMinimal.h"
#include "EDisabledItemOption.generated.h"

// How a menu presents an entry that cannot be chosen.
UENUM(BlueprintType)
enum class EDisabledItemOption : uint8
{
	Shown,
	Greyed,
	Hidden,
};
