/*
 * Declares an event type that passes the previous and the new data source, so listeners can
 * compare both.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "AssetViewerViewDataSourceSelectionStateChanged.generated.h"

class UKilnAssetViewDataSource;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FAssetViewerViewDataSourceSelectionStateChanged, UKilnAssetViewDataSource*,
	OldAssetViewDataSource, UKilnAssetViewDataSource*, NewAssetViewDataSource);
