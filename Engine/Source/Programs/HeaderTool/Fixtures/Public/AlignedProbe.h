#pragma once

#include "CoreMinimal.h"
#include /* generated */ "./AlignedProbe.generated.h"

// Attributes between the keyword and the name.
USTRUCT()
struct alignas(16) [[nodiscard]] FAlignedProbe
{
	GENERATED_BODY()

	UPROPERTY()
	int32 Value = 0;
};
