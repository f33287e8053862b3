/*
 * Offers a screenshot call, an event to go with it and per-actor settings for the capture.
 * Blueprint can switch buffer-visualisation materials on or off by name and then call
 * CaptureScreen with its parameters.
 */
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "KilnAssetViewerScreenshotParams.h"
#include "KilnBufferVisualizationMaterials.h"
#include "KilnAssetViewScreenshotSystem.generated.h"

// Takes the viewer's screenshots, with console-variable overrides and its own list of
// buffer-visualisation materials.
UCLASS(BlueprintType, Blueprintable)
class KILNASSETVIEWER_API AKilnAssetViewScreenshotSystem : public AActor
{
	GENERATED_BODY()

public:
	DECLARE_DYNAMIC_MULTICAST_DELEGATE(FEvent);

	// Returns nothing, so a caller has only CapturedScreenshot to listen to, and that event
	// carries no parameters to tell one capture from another.
	UFUNCTION(BlueprintCallable)
	void CaptureScreen(const FKilnAssetViewerScreenshotParams& Params);

	// Being static, it is given no actor whose BufferVisualizationMaterials it could read.
	// Blueprint sees the non-const array reference as an output pin.
	UFUNCTION(BlueprintCallable)
	static void GetBufferVisualizationMaterialNames(TArray<FString>& InOutBufferVisualizationMaterialNames);

	UFUNCTION(BlueprintCallable)
	bool IsBufferVisualizationMaterialEnabled(const FString& BufferVisualizationMaterialName);

	UFUNCTION(BlueprintCallable)
	void SetBufferVisualizationMaterialEnabled(const FString& BufferVisualizationMaterialName, bool bIsEnabled);

	UPROPERTY(BlueprintAssignable, Category = "KilnAssetViewScreenshotSystem")
	FEvent CapturedScreenshot;

private:
	// Console-variable name to the value it takes while capturing.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnAssetViewScreenshotSystem", meta = (AllowPrivateAccess = "TRUE"))
	TMap<FString, FString> CVarOverrideValues;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnAssetViewScreenshotSystem", meta = (AllowPrivateAccess = "TRUE"))
	FKilnBufferVisualizationMaterials BufferVisualizationMaterials;
};
