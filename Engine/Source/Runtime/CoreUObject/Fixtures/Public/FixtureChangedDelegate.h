/*
 * Declares a dynamic multicast delegate that hands its listeners one int32.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "FixtureChangedDelegate.generated.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FFixtureChangedDelegate, int32, NewValue);
