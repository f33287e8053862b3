/*
 * Carries the state of one start-up step along with the steps finished before it, so a single
 * record can show how far start-up had come. It has no methods and works nothing out, so the code
 * that fills it must keep the fields in agreement.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "StepCompleteTime.h"
#include "GameInitAnalytics.generated.h"

// Records one step of game initialisation.
USTRUCT(BlueprintType)
struct FGameInitAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "GameInitAnalytics")
	FString InitGuid;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "GameInitAnalytics")
	FString BootGuid;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "GameInitAnalytics")
	FString StepName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "GameInitAnalytics")
	FString ParentBootStepName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "GameInitAnalytics")
	int32 StepIndex;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "GameInitAnalytics")
	bool Success;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "GameInitAnalytics")
	FString CompleteStepState;

	// The list is held by value, so each record has its own copy, which may be empty.
	// FStepCompleteTime must be a complete type here, hence its include above.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "GameInitAnalytics")
	TArray<FStepCompleteTime> PreviouslyCompletedSteps;

	// Stored as text while the elapsed times are floats, so it needs parsing before it can be
	// combined with them.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "GameInitAnalytics")
	FString StepStartTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "GameInitAnalytics")
	float StepElapsedTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "GameInitAnalytics")
	float TotalElapsedTime;

	// Not open to Blueprint, which has no uint32 type.
	UPROPERTY(EditAnywhere, Category = "GameInitAnalytics")
	uint32 FailureCount;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "GameInitAnalytics")
	FString AdditionalInfo;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "GameInitAnalytics")
	FString Country;
};
