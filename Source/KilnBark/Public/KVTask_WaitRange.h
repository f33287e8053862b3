/*
 * Declares a task with a lower and an upper bound. Both start at 1.0, so a new task's range is a
 * single value.
 */
#pragma once

#include "CoreMinimal.h"
#include "KVTask.h"
#include "KVTask_WaitRange.generated.h"

// Waits a time within a range.
UCLASS(BlueprintType, Blueprintable, MinimalAPI)
class UKVTask_WaitRange : public UKVTask
{
	GENERATED_BODY()

public:
	KILNBARK_API UKVTask_WaitRange();
	KILNBARK_API ~UKVTask_WaitRange() override = default;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KVTask_WaitRange")
	float MinSeconds;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KVTask_WaitRange")
	float MaxSeconds;
};
