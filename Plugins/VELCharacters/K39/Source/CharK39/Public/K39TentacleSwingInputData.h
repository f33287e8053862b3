/*
 * Declares a plain value of three vectors that describe the killer, the indicator and the camera;
 * all three start at zero.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "K39TentacleSwingInputData.generated.h"

// What a swing is computed from.
USTRUCT(BlueprintType)
struct FK39TentacleSwingInputData
{
	GENERATED_BODY()

	CHARK39_API FK39TentacleSwingInputData();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingInputData")
	FVector KillerLocation;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingInputData")
	FVector IndicatorLocation;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingInputData")
	FVector CameraDirection;
};
