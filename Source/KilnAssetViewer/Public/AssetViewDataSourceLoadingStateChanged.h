/*
 * Declares the data source's loading event type, with one bool argument.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "AssetViewDataSourceLoadingStateChanged.generated.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FAssetViewDataSourceLoadingStateChanged, bool, bNewValue);
