#pragma once

#include "CoreMinimal.h"
#include "ETestBuildType.generated.h"

// The kind of test build.
UENUM(BlueprintType)
enum class ETestBuildType : uint8
{
	None,
	Internal,
	Playtest,
	Preview,
};
