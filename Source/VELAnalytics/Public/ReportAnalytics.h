/*
 * Records who reported whom, in which match and for what reason. Most members come in pairs, where
 * Transmitter is the player who sends the report and Receiver the one it is about.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "EPlayerRole.h"
#include "ReportAnalytics.generated.h"

// A report of one player by another.
USTRUCT(BlueprintType)
struct FReportAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ReportAnalytics")
	FString ClientIdTransmitter;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ReportAnalytics")
	FString ClientIdReceiver;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ReportAnalytics")
	FString FacetIdTransmitter;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ReportAnalytics")
	FString FacetIdReceiver;

	// An enum held by value, so its header is included in full.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ReportAnalytics")
	EPlayerRole RoleTransmitter;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ReportAnalytics")
	EPlayerRole RoleReceiver;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ReportAnalytics")
	FString MatchId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ReportAnalytics")
	FString GameMode;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ReportAnalytics")
	FString ReportType;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ReportAnalytics")
	FString ReportCategory;

	// Free text, unlike the type and category used for grouping.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ReportAnalytics")
	FString Comments;
};
