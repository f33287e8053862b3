#pragma once

#include "CoreMinimal.h"
#include "PluginEventInfo.h"
#include "PluginEventInfoWrapper.generated.h"

// The event records of one group of plug-in content, by key.
USTRUCT(BlueprintType)
struct VELAUDIO_API FPluginEventInfoWrapper
{
	GENERATED_BODY()

	FPluginEventInfoWrapper();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PluginEventInfoWrapper")
	TMap<FString, FPluginEventInfo> PluginInfo;
};
