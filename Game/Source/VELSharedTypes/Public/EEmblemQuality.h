#pragma once

#include "CoreMinimal.h"
#include "EEmblemQuality.generated.h"

// The grade of an emblem earned in a match.
UENUM(BlueprintType)
enum class EEmblemQuality : uint8
{
	None,
	Bronze,
	Silver,
	Gold,
	Platinum,
};
