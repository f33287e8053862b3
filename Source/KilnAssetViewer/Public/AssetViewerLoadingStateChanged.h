/*
 * Declares the viewer's own loading event type, with one bool.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "AssetViewerLoadingStateChanged.generated.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FAssetViewerLoadingStateChanged, bool, bNewValue);
