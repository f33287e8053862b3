#pragma once

#include "CoreMinimal.h"
#include "MMRScoreWinThreshold.generated.h"

// The win value given for points from MinPoints to MaxPoints.
USTRUCT(BlueprintType)
struct FMMRScoreWinThreshold
{
	GENERATED_BODY()

	VELMMRSCORE_API FMMRScoreWinThreshold();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MMRScoreWinThreshold")
	int32 MinPoints;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MMRScoreWinThreshold")
	int32 MaxPoints;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MMRScoreWinThreshold")
	int32 WinValue;
};
