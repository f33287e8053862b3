#pragma once

#include "CoreMinimal.h"
#include "InteractionDefinition.h"
#include "K40SecurityDoorKillerEnterInteraction.generated.h"

// The killer enters a K40 security door.
UCLASS(Blueprintable, EditInlineNew, meta = (BlueprintSpawnableComponent))
class UK40SecurityDoorKillerEnterInteraction : public UInteractionDefinition
{
	GENERATED_BODY()

public:
	CHARK40_API UK40SecurityDoorKillerEnterInteraction();
};
