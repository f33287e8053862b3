#pragma once

#include "CoreMinimal.h"
#include "CyclicKillerFormSwitchingTransitionSelectionInteraction.h"
#include "K37FormSwitchingInteraction.generated.h"

// Selects the form that the K37 killer switches to.
UCLASS(Blueprintable, EditInlineNew, meta = (BlueprintSpawnableComponent))
class CHARK37_API UK37FormSwitchingInteraction : public UCyclicKillerFormSwitchingTransitionSelectionInteraction
{
	GENERATED_BODY()
};
