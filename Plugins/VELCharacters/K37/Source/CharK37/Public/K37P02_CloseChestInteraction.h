#pragma once

#include "CoreMinimal.h"
#include "InteractionDefinition.h"
#include "K37P02_CloseChestInteraction.generated.h"

// The killer's interaction that closes an opened chest.
UCLASS(Blueprintable, EditInlineNew, meta = (BlueprintSpawnableComponent))
class CHARK37_API UK37P02_CloseChestInteraction : public UInteractionDefinition
{
	GENERATED_BODY()
};
