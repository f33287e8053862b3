#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "HeartbeatAnalytics.generated.h"

// A heartbeat, with its time as text.
USTRUCT(BlueprintType)
struct FHeartbeatAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HeartbeatAnalytics")
	FString BeatTime;
};
