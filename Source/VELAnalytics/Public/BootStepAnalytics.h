/*
 * Describes a boot as a series of records, one for each step, tied together by BootGuid and put in
 * order by StepOrder. Each carries its own time, the running total and the outcome.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "BootStepAnalytics.generated.h"

// Records one step of booting the game.
USTRUCT(BlueprintType)
struct FBootStepAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BootStepAnalytics")
	FString BootGuid;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BootStepAnalytics")
	FString StepName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BootStepAnalytics")
	int32 StepOrder;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BootStepAnalytics")
	FString StepStartTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BootStepAnalytics")
	float StepElapsedTime;

	// Runs across steps: with back-to-back steps of 2 and 3, the second record has StepElapsedTime
	// 3 and TotalElapsedTime 5.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BootStepAnalytics")
	float TotalElapsedTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BootStepAnalytics")
	bool Result;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BootStepAnalytics")
	FString ResultReason;
};
