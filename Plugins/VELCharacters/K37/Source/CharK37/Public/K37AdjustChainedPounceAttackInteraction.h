#pragma once

#include "CoreMinimal.h"
#include "InteractionDefinition.h"
#include "K37AdjustChainedPounceAttackInteraction.generated.h"

// The adjustment between two bites of a chained pounce.
UCLASS(Blueprintable, EditInlineNew, meta = (BlueprintSpawnableComponent))
class CHARK37_API UK37AdjustChainedPounceAttackInteraction : public UInteractionDefinition
{
	GENERATED_BODY()
};
