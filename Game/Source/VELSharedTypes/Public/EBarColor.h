#pragma once

#include "CoreMinimal.h"
#include "EBarColor.generated.h"

// The colour of a progress bar.
UENUM(BlueprintType)
enum class EBarColor : uint8
{
	Default,
	Positive,
	Negative,
	Neutral,
};
