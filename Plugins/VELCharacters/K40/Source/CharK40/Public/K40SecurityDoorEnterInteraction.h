/*
 * Declares the first step of a passage as its own type, so a door can hold it beside its other
 * interactions.
 */
#pragma once

#include "CoreMinimal.h"
#include "InteractionDefinition.h"
#include "K40SecurityDoorEnterInteraction.generated.h"

// A survivor enters a K40 security door.
UCLASS(Blueprintable, EditInlineNew, meta = (BlueprintSpawnableComponent))
class UK40SecurityDoorEnterInteraction : public UInteractionDefinition
{
	GENERATED_BODY()

public:
	CHARK40_API UK40SecurityDoorEnterInteraction();
};
