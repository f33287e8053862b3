/*
 * Defines a small value type, an origin and a size, that travels inside a screenshot request and
 * can be edited in Blueprints.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "KilnScreenshotCaptureRegion.generated.h"

// A rectangle of the captured image, in pixels.
USTRUCT(BlueprintType)
struct KILNASSETVIEWER_API FKilnScreenshotCaptureRegion
{
	GENERATED_BODY()

	FKilnScreenshotCaptureRegion();

	// The four integers have no initialisers here, so their starting value comes from the
	// constructor.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnScreenshotCaptureRegion")
	int32 OriginX;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnScreenshotCaptureRegion")
	int32 OriginY;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnScreenshotCaptureRegion")
	int32 Width;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnScreenshotCaptureRegion")
	int32 Height;
};
