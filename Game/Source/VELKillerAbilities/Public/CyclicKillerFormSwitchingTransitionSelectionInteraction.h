#pragma once

#include "CoreMinimal.h"
#include "InteractionDefinition.h"
#include "CyclicKillerFormSwitchingTransitionSelectionInteraction.generated.h"

// Selects the form that a cyclic form switch goes to.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class VELKILLERABILITIES_API UCyclicKillerFormSwitchingTransitionSelectionInteraction : public UInteractionDefinition
{
	GENERATED_BODY()
};
