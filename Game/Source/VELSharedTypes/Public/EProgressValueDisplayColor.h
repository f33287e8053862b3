#pragma once

#include "CoreMinimal.h"
#include "EProgressValueDisplayColor.generated.h"

// The colour in which a progress value is shown.
UENUM(BlueprintType)
enum class EProgressValueDisplayColor : uint8
{
	Default,
	Warning,
	Critical,
};
