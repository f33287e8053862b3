#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "KilnWaitForInstanceDelegate.generated.h"

// The object waited for, once it is there.
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FKilnWaitForInstanceDelegate, UObject*, OutInstance);
