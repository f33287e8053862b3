#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "KilnFlowSuccessOutputDelegate.generated.h"

// A flow node output that reports whether the node succeeded.
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FKilnFlowSuccessOutputDelegate, bool, Success);
