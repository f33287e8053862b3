/*
 * Declares an operation that refers to a viewer and a view controller and has one handler for the
 * controller's loading state.
 */
#pragma once

#include "CoreMinimal.h"
#include "KilnAssetViewerOperation.h"

#include "KilnAssetViewerWarmUpClothOperation.generated.h"

class AKilnAssetViewer;
class UKilnAssetViewController;

// Warms up the subject's cloth once the view controller has loaded.
UCLASS(BlueprintType, Blueprintable)
class KILNASSETVIEWER_API UKilnAssetViewerWarmUpClothOperation : public UKilnAssetViewerOperation
{
	GENERATED_BODY()

private:
	// The single bool must stay: a dynamic delegate calls this with the parameters of its own
	// signature, and a different list would not match.
	UFUNCTION(BlueprintCallable)
	void OnViewControllerLoadingStateChanged(bool bIsLoading);

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "KilnAssetViewerWarmUpClothOperation",
		meta = (AllowPrivateAccess = "TRUE"))
	AKilnAssetViewer* AssetViewer;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "KilnAssetViewerWarmUpClothOperation",
		meta = (AllowPrivateAccess = "TRUE"))
	UKilnAssetViewController* ViewController;
};
