/*
 * Declares a multicast event without parameters: listeners must read the state themselves.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "OnIsTrapSetChanged.generated.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnIsTrapSetChanged);
