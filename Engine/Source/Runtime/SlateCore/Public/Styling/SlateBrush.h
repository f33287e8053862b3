#pragma once

#include "CoreMinimal.h"
#include "SlateBrush.generated.h"

// How a widget draws an image or a box; widgets and their owners edit brushes as values.
USTRUCT(BlueprintType)
struct SLATECORE_API FSlateBrush
{
	GENERATED_BODY()
};
