#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "KilnGetEnvironmentVariableDelegate.generated.h"

// The value of the environment variable read.
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FKilnGetEnvironmentVariableDelegate, const FString&, OutValue);
