#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "KilnGetCommandlineParamValueDelegate.generated.h"

// What a command-line read found: whether the parameter was there, and its value.
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FKilnGetCommandlineParamValueDelegate, bool, OutSucceeded, const FString&, OutValue);
