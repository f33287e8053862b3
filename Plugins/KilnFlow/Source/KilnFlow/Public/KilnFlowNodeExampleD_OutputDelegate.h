#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "KilnFlowNodeExampleD_OutputDelegate.generated.h"

// The two numbers an example node was given, named after the inputs that set them.
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FKilnFlowNodeExampleD_OutputDelegate, int32, Configure, int32, InputA);
