#pragma once

#include "CoreMinimal.h"
#include "ETestBuildFlagPosition.generated.h"

// Where the test-build marker sits on the screen.
UENUM(BlueprintType)
enum class ETestBuildFlagPosition : uint8
{
	TopLeft,
	TopRight,
	BottomLeft,
	BottomRight,
};
