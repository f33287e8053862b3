#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "KilnFlowNodeExampleC_OutputDelegate.generated.h"

// The data an example node passes on: a number and an object.
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FKilnFlowNodeExampleC_OutputDelegate, int32, Integer, UObject*, ObjectInstance);
