#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "GPUAnalytics.generated.h"

// Records the timing of one GPU marker in a match on a map.
USTRUCT(BlueprintType)
struct FGPUAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "GPUAnalytics")
	FString MatchId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "GPUAnalytics")
	FString MapName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "GPUAnalytics")
	FString Marker;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "GPUAnalytics")
	float AverageMS;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "GPUAnalytics")
	float StdDevMs;
};
