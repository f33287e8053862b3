/*
 * Event type without parameters, so listeners query the system for values.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "KilnAssetViewerAnimationSystemStateChanged.generated.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FKilnAssetViewerAnimationSystemStateChanged);
