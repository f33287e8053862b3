/*
 * Declares an event type without arguments; listeners must query the state themselves.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "CameraSequenceSystemPropertyChanged.generated.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FCameraSequenceSystemPropertyChanged);
