#pragma once

#include "CoreMinimal.h"
#include "EConnectionQuality.generated.h"

// The grade of a network connection.
UENUM(BlueprintType)
enum class EConnectionQuality : uint8
{
	Unknown,
	Good,
	Average,
	Poor,
};
