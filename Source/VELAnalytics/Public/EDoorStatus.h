#pragma once

#include "CoreMinimal.h"
#include "EDoorStatus.generated.h"

// Status of the exit doors.
UENUM(BlueprintType)
enum class EDoorStatus : uint8
{
	Closed,
	Powered,
	Open,
};
