#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "KilnBufferVisualizationMaterials.h"
#include "KilnScreenshotCaptureRegion.h"
#include "KilnAssetViewerScreenshotParams.generated.h"

// One screenshot request: where to write it, at what size, which part of the image and
// which buffer-visualisation materials to capture as well.
USTRUCT(BlueprintType)
struct KILNASSETVIEWER_API FKilnAssetViewerScreenshotParams
{
	GENERATED_BODY()

	FKilnAssetViewerScreenshotParams();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnAssetViewerScreenshotParams")
	FString OutputFileName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnAssetViewerScreenshotParams")
	FDirectoryPath OutputPath;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnAssetViewerScreenshotParams")
	FIntPoint CaptureResolution;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnAssetViewerScreenshotParams")
	FKilnScreenshotCaptureRegion CaptureRegion;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnAssetViewerScreenshotParams")
	FKilnBufferVisualizationMaterials ExtraCaptureBuffers;
};
