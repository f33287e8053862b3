/*
 * Declares the asset view data's event type, carrying one bool.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "AssetViewDataLoadingStateChanged.generated.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FAssetViewDataLoadingStateChanged, bool, bNewValue);
