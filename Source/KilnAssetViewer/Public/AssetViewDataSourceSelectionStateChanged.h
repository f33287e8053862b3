/*
 * Declares an event type that passes the previous and the new asset view data, in that order.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "AssetViewDataSourceSelectionStateChanged.generated.h"

class UKilnAssetViewData;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(
	FAssetViewDataSourceSelectionStateChanged, UKilnAssetViewData*, OldAssetViewData, UKilnAssetViewData*, NewAssetViewData);
