/*
 * Notes the type and size of an RTM message and the game flow step current at the time.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "RTMAnalytics.generated.h"

// An RTM message.
USTRUCT(BlueprintType)
struct FRTMAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RTMAnalytics")
	FString RTMType;

	// Not exposed to Blueprints, which lack uint32.
	UPROPERTY(EditAnywhere, Category = "RTMAnalytics")
	uint32 RTMSize;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RTMAnalytics")
	FString CurrentGameFlowStep;
};
