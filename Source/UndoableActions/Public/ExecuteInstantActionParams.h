#pragma once

#include "CoreMinimal.h"
#include "ActionPredictionKey.h"
#include "ExecuteInstantActionParams.generated.h"

// How to run an instant action: under which key, and after what delay.
USTRUCT(BlueprintType)
struct FExecuteInstantActionParams
{
	GENERATED_BODY()

	UNDOABLEACTIONS_API FExecuteInstantActionParams();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ExecuteInstantActionParams")
	FActionPredictionKey PredictionKey;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ExecuteInstantActionParams")
	float PredictionDelay;
};
