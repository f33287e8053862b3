#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "KilnFlowOutputDelegate.generated.h"

// A flow node output that carries nothing.
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FKilnFlowOutputDelegate);
