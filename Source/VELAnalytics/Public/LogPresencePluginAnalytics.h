#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "LogPresencePluginAnalytics.generated.h"

// A log message of the presence plug-in, with its context.
USTRUCT(BlueprintType)
struct FLogPresencePluginAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LogPresencePluginAnalytics")
	FString Context;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LogPresencePluginAnalytics")
	FString Message;
};
