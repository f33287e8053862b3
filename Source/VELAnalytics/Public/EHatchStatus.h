#pragma once

#include "CoreMinimal.h"
#include "EHatchStatus.generated.h"

// Status of the hatch.
UENUM(BlueprintType)
enum class EHatchStatus : uint8
{
	Hidden,
	Visible,
	Open,
	Closed,
	ClosedOrHidden,
};
