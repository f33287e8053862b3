#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "VELPluginContentManager.generated.h"

// Manages content that comes as plug-ins. Content reaches it by its path only.
UCLASS(BlueprintType, Blueprintable)
class UVELPluginContentManager : public UObject
{
	GENERATED_BODY()

public:
	VELPLUGINCONTENTMANAGERMODULE_API UVELPluginContentManager();
};
