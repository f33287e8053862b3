#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "EWatermarkLocationPreset.generated.h"

// A corner of the view for a watermark.
UENUM(BlueprintType)
enum class EWatermarkLocationPreset : uint8
{
	TopRight,
	TopLeft,
	BottomRight,
	BottomLeft,
};
