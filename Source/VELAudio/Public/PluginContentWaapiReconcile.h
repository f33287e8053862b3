#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "PluginContentWaapiReconcile.generated.h"

// Reconciles plug-in audio content through the Wwise authoring API.
UCLASS(BlueprintType, Blueprintable)
class UPluginContentWaapiReconcile : public UObject
{
	GENERATED_BODY()

public:
	VELAUDIO_API UPluginContentWaapiReconcile();
};
