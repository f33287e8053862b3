#pragma once

#include "CoreMinimal.h"
#include "ItemAddon.h"
#include "IridescentStone.generated.h"

// A bear-trap add-on that declares nothing of its own.
UCLASS(Blueprintable, meta = (BlueprintSpawnableComponent))
class UIridescentStone : public UItemAddon
{
	GENERATED_BODY()

public:
	CHARK01_API UIridescentStone();
};
