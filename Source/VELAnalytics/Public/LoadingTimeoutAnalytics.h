#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "LoadingTimeoutAnalytics.generated.h"

// Records a loading time-out during a transition, with the time of the time-out and the total load time.
USTRUCT(BlueprintType)
struct FLoadingTimeoutAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LoadingTimeoutAnalytics")
	FString match_id;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LoadingTimeoutAnalytics")
	FString lobby_id;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LoadingTimeoutAnalytics")
	FString timeout_timestamp;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LoadingTimeoutAnalytics")
	float total_load_time;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LoadingTimeoutAnalytics")
	FString current_map_name;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LoadingTimeoutAnalytics")
	FString transition_id;
};
