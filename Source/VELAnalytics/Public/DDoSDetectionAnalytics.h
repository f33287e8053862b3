/*
 * Carries a severity label, a match id and separate packet counters as one flat record. Nothing
 * here derives the severity from the counters, so the code that fills the record has to supply
 * both.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "DDoSDetectionAnalytics.generated.h"

USTRUCT(BlueprintType)
struct FDDoSDetectionAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DDoSDetectionAnalytics")
	FString Severity;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DDoSDetectionAnalytics")
	FString MatchId;

	/* Signed 32-bit, a type that Blueprint can expose, unlike uint32. The largest count it can
	   hold is 2,147,483,647. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DDoSDetectionAnalytics")
	int32 NonConnPacketCounter;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DDoSDetectionAnalytics")
	int32 NetConnPacketCounter;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DDoSDetectionAnalytics")
	int32 DisconnPacketCounter;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DDoSDetectionAnalytics")
	int32 BadPacketCounter;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DDoSDetectionAnalytics")
	int32 ErrorPacketCounter;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DDoSDetectionAnalytics")
	int32 DroppedPacketCounter;
};
