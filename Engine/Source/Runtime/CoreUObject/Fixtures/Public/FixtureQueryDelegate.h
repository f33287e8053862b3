#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "FixtureQueryDelegate.generated.h"

// An out-parameter named ReturnValue, not a result: the caller's bool is copied in and back.
DECLARE_DYNAMIC_DELEGATE_OneParam(FFixtureQueryDelegate, bool&, ReturnValue);
