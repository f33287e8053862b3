#pragma once

#include "CoreMinimal.h"
#include "Engine/DataAsset.h"
#include "PluginEventInfoWrapper.h"
#include "PluginContentLocationManifest.generated.h"

// Where plug-in audio content lies: the records of its events, grouped under a key.
UCLASS(BlueprintType, Blueprintable)
class UPluginContentLocationManifest : public UDataAsset
{
	GENERATED_BODY()

public:
	VELAUDIO_API UPluginContentLocationManifest();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PluginContentLocationManifest")
	TMap<FString, FPluginEventInfoWrapper> ContentPaths;
};
