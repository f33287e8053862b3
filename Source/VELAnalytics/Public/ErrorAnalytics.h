/*
 * Reports an error in a generic form: a category, three floats, three strings and a list of
 * analytic-rule errors. The numbered fields say nothing about their meaning, so writer and reader
 * must agree on what goes into each.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "AnalyticRuleErrorAnalytics.h"
#include "ErrorAnalytics.generated.h"

// Records an error.
USTRUCT(BlueprintType)
struct FErrorAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ErrorAnalytics")
	FString ErrorCategory;

	// Moving a value to another numbered field still compiles but changes what a reader gets, so
	// keep the positions stable.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ErrorAnalytics")
	float FloatField1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ErrorAnalytics")
	float FloatField2;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ErrorAnalytics")
	float FloatField3;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ErrorAnalytics")
	FString StringField1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ErrorAnalytics")
	FString StringField2;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ErrorAnalytics")
	FString StringField3;

	// Lets one report carry several rule errors; it can stay empty when no rule is involved.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ErrorAnalytics")
	TArray<FAnalyticRuleErrorAnalytics> AnalyticRuleErrors;
};
