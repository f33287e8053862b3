/*
 * Reports a change of loading step, tied to a match, a lobby and a transition, with the time on
 * the previous step and the total load time.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "LoadingStepAnalytics.generated.h"

// Records a change of loading step during a transition.
USTRUCT(BlueprintType)
struct FLoadingStepAnalytics : public FUniquelyIdentifiedAnalytic
{
	// Reflection exposes the field names as written, so renaming one changes what name-based
	// readers see.
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LoadingStepAnalytics")
	FString match_id;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LoadingStepAnalytics")
	FString lobby_id;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LoadingStepAnalytics")
	FString step_change_timestamp;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LoadingStepAnalytics")
	FString loading_step;

	// Belongs to the step before the change, not to the one entered.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LoadingStepAnalytics")
	float time_on_prev_step;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LoadingStepAnalytics")
	float total_load_time;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LoadingStepAnalytics")
	FString current_map_name;

	// Lets records of one transition be grouped, including the loading time-out record, which has
	// the same field.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LoadingStepAnalytics")
	FString transition_id;
};
