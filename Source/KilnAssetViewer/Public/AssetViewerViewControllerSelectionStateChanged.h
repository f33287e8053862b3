/*
 * Declares an event type that passes the previous and the new view controller, so listeners can
 * compare both.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "AssetViewerViewControllerSelectionStateChanged.generated.h"

class UKilnAssetViewController;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FAssetViewerViewControllerSelectionStateChanged, UKilnAssetViewController*,
	OldAssetViewController, UKilnAssetViewController*, NewAssetViewController);
