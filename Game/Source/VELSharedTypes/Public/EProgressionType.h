#pragma once

#include "CoreMinimal.h"
#include "EProgressionType.generated.h"

// A progression that a reward advances.
UENUM(BlueprintType)
enum class EProgressionType : uint8
{
	None,
	Experience,
	Rift,
	Prestige,
};
