/*
 * Declares an operation that waits for a view controller to finish loading before it acts. It
 * holds the viewer and the controller concerned, and the loading state arrives through a handler
 * that takes a bool.
 */
#pragma once

#include "CoreMinimal.h"
#include "KilnAssetViewerOperation.h"

#include "KilnAssetViewerFlushEngineSystemsOperation.generated.h"

class AKilnAssetViewer;
class UKilnAssetViewController;

// Flushes the engine's systems once the view controller has loaded.
UCLASS(BlueprintType, Blueprintable)
class KILNASSETVIEWER_API UKilnAssetViewerFlushEngineSystemsOperation : public UKilnAssetViewerOperation
{
	GENERATED_BODY()

private:
	// Must stay a UFUNCTION to be bound to a dynamic delegate. The flag tells the start of loading
	// from its end.
	UFUNCTION(BlueprintCallable)
	void OnViewControllerLoadingStateChanged(bool bIsLoading);

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "KilnAssetViewerFlushEngineSystemsOperation",
		meta = (AllowPrivateAccess = "TRUE"))
	AKilnAssetViewer* AssetViewer;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "KilnAssetViewerFlushEngineSystemsOperation",
		meta = (AllowPrivateAccess = "TRUE"))
	UKilnAssetViewController* ViewController;
};
