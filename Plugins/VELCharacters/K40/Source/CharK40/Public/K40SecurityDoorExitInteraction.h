#pragma once

#include "CoreMinimal.h"
#include "InteractionDefinition.h"
#include "K40SecurityDoorExitInteraction.generated.h"

// A survivor leaves through a K40 security door.
UCLASS(Blueprintable, EditInlineNew, meta = (BlueprintSpawnableComponent))
class UK40SecurityDoorExitInteraction : public UInteractionDefinition
{
	GENERATED_BODY()

public:
	CHARK40_API UK40SecurityDoorExitInteraction();
};
