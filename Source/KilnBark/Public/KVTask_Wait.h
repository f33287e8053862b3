/*
 * Declares a task with a single duration, which starts at 0.0 until content sets one.
 */
#pragma once

#include "CoreMinimal.h"
#include "KVTask.h"
#include "KVTask_Wait.generated.h"

// Waits a fixed time.
UCLASS(BlueprintType, Blueprintable, MinimalAPI)
class UKVTask_Wait : public UKVTask
{
	GENERATED_BODY()

public:
	KILNBARK_API UKVTask_Wait();
	KILNBARK_API ~UKVTask_Wait() override = default;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KVTask_Wait")
	float Seconds;
};
