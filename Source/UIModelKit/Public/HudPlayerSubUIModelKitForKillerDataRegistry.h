#pragma once

#include "CoreMinimal.h"
#include "KilnDataRegistry.h"
#include "HudPlayerSubUIModelKitForKillerDataRegistry.generated.h"

// The registry through which the sub-model lists for killers are looked up.
UCLASS(BlueprintType, Blueprintable)
class UIMODELKIT_API UHudPlayerSubUIModelKitForKillerDataRegistry : public UKilnDataRegistry
{
	GENERATED_BODY()

public:
	UHudPlayerSubUIModelKitForKillerDataRegistry();
};
