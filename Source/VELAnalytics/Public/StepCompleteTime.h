/*
 * Element structure for a timed step; the explicit index identifies the step independently of
 * where the entry is stored in an array.
 */
#pragma once

#include "CoreMinimal.h"
#include "StepCompleteTime.generated.h"

// One completed initialisation step.
USTRUCT(BlueprintType)
struct FStepCompleteTime
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "StepCompleteTime")
	FString StepName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "StepCompleteTime")
	float StepElapsedTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "StepCompleteTime")
	int32 StepIndex;
};
