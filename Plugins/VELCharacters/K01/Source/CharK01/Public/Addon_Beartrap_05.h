#pragma once

#include "CoreMinimal.h"
#include "ItemAddon.h"
#include "Addon_Beartrap_05.generated.h"

// A bear-trap add-on that declares nothing of its own.
UCLASS(Blueprintable, meta = (BlueprintSpawnableComponent))
class UAddon_Beartrap_05 : public UItemAddon
{
	GENERATED_BODY()

public:
	CHARK01_API UAddon_Beartrap_05();
};
