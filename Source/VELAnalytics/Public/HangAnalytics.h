/*
 * Bundles the evidence about a hang into one record, mostly as free text. IsHang is a flag, so a
 * record existing does not by itself mean that a hang took place; readers should filter on it.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "HangAnalytics.generated.h"

// Records a hang.
USTRUCT(BlueprintType)
struct FHangAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HangAnalytics")
	bool IsHang;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HangAnalytics")
	FString HangSourcesInfo;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HangAnalytics")
	FString HangLogs;

	// A number among the text fields, so it can be compared or grouped without parsing any log.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HangAnalytics")
	float LastLoadingProgression;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HangAnalytics")
	FString AdditionalLogs;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HangAnalytics")
	FString MatchId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HangAnalytics")
	FString HangSourcesName;
};
