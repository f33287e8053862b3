#pragma once

#include "CoreMinimal.h"
#include "PresentablePower.h"
#include "TransientInteractionDefinition.h"
#include "K39CancelSwingInteractionDefinition.generated.h"

// The killer's input that cancels a swing; the power widget presents it.
UCLASS(Blueprintable, EditInlineNew, meta = (BlueprintSpawnableComponent))
class CHARK39_API UK39CancelSwingInteractionDefinition : public UTransientInteractionDefinition, public IPresentablePower
{
	GENERATED_BODY()

public:
	UK39CancelSwingInteractionDefinition();
};
