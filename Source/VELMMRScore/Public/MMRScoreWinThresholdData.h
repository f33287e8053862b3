/*
 * A data asset, so that several categories can point to one set of thresholds and one clamp range.
 */
#pragma once

#include "CoreMinimal.h"
#include "Engine/DataAsset.h"
#include "MMRScoreWinThreshold.h"
#include "MMRScoreWinThresholdData.generated.h"

// The win thresholds of a category, and the range its points are clamped to.
UCLASS(Blueprintable, BlueprintType)
class UMMRScoreWinThresholdData : public UDataAsset
{
	GENERATED_BODY()

public:
	VELMMRSCORE_API UMMRScoreWinThresholdData();

private:
	// Starts empty, and a newly added row is all zeros until edited.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MMRScoreWinThresholdData", meta = (AllowPrivateAccess = "TRUE"))
	TArray<FMMRScoreWinThreshold> _winThresholds;

	// Together with the maximum below, the default clamp is 0 to 100.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MMRScoreWinThresholdData", meta = (AllowPrivateAccess = "TRUE"))
	int32 _pointsMinClampValue;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MMRScoreWinThresholdData", meta = (AllowPrivateAccess = "TRUE"))
	int32 _pointsMaxClampValue;
};
