/*
 * Declares a Blueprint-bindable event type that passes its listeners one bool.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "AssetViewControllerLoadingStateChanged.generated.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FAssetViewControllerLoadingStateChanged, bool, bNewValue);
