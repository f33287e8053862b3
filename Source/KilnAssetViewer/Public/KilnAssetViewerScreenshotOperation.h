/*
 * Declares an operation that refers to a camera and a screenshot system and has one handler by
 * which it can hear that a capture is done.
 */
#pragma once

#include "CoreMinimal.h"
#include "KilnAssetViewerOperation.h"

#include "KilnAssetViewerScreenshotOperation.generated.h"

class AKilnAssetViewCamera;
class AKilnAssetViewScreenshotSystem;

// Takes a screenshot through the viewer's camera and screenshot system.
UCLASS(BlueprintType, Blueprintable)
class KILNASSETVIEWER_API UKilnAssetViewerScreenshotOperation : public UKilnAssetViewerOperation
{
	GENERATED_BODY()

private:
	// Takes no parameters, to match the screenshot system's event. It has to stay a UFUNCTION,
	// because dynamic delegates find their target by reflected name.
	UFUNCTION(BlueprintCallable)
	void OnCapturedScreenshot();

	// The camera that frames the screenshot.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "KilnAssetViewerScreenshotOperation",
		meta = (AllowPrivateAccess = "TRUE"))
	AKilnAssetViewCamera* CameraSystem;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "KilnAssetViewerScreenshotOperation",
		meta = (AllowPrivateAccess = "TRUE"))
	AKilnAssetViewScreenshotSystem* ScreenshotSystem;
};
