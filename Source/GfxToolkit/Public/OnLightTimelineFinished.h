/*
 * Declares an event without parameters that many handlers can bind.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "OnLightTimelineFinished.generated.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnLightTimelineFinished);
