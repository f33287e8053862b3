#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "RTMConnectionLostAnalytics.generated.h"

// Loss of the RTM connection, with error code and message.
USTRUCT(BlueprintType)
struct FRTMConnectionLostAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RTMConnectionLostAnalytics")
	int32 ErrorCode;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RTMConnectionLostAnalytics")
	FString ErrorMessage;
};
