/*
 * Declares a plain row that pairs an error type with its count and ids; it derives from no
 * identified record.
 */
#pragma once

#include "CoreMinimal.h"
#include "AnalyticRuleErrorAnalytics.generated.h"

// One row of AnalyticRuleErrors.
USTRUCT(BlueprintType)
struct FAnalyticRuleErrorAnalytics
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AnalyticRuleErrorAnalytics")
	FString Type;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AnalyticRuleErrorAnalytics")
	int32 Count;

	// One string, not an array, so several ids must share it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AnalyticRuleErrorAnalytics")
	FString Ids;
};
