#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "ShouldBeSelectedDelegate.generated.h"

// Asks whether a button shows as selected; the answer comes back in ReturnValue.
DECLARE_DYNAMIC_DELEGATE_OneParam(FShouldBeSelectedDelegate, bool&, ReturnValue);
