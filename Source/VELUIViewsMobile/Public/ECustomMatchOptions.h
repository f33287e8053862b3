#pragma once

#include "CoreMinimal.h"
#include "ECustomMatchOptions.generated.h"

// The option modes of a custom-match tab.
UENUM(BlueprintType)
enum class ECustomMatchOptions : uint8
{
	All,
	None,
	Owned,
	Random,
	Special,
	Count,
};
