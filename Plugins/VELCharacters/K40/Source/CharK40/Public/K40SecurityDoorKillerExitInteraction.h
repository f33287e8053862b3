#pragma once

#include "CoreMinimal.h"
#include "InteractionDefinition.h"
#include "K40SecurityDoorKillerExitInteraction.generated.h"

// The killer leaves through a K40 security door.
UCLASS(Blueprintable, EditInlineNew, meta = (BlueprintSpawnableComponent))
class UK40SecurityDoorKillerExitInteraction : public UInteractionDefinition
{
	GENERATED_BODY()

public:
	CHARK40_API UK40SecurityDoorKillerExitInteraction();
};
