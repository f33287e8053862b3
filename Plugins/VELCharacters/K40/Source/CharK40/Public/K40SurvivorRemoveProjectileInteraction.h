#pragma once

#include "ChargeableInteractionDefinition.h"
#include "CoreMinimal.h"
#include "K40SurvivorRemoveProjectileInteraction.generated.h"

// A survivor removes an attached K40 projectile, from themselves or from another survivor.
UCLASS(Abstract, Blueprintable, EditInlineNew, meta = (BlueprintSpawnableComponent))
class UK40SurvivorRemoveProjectileInteraction : public UChargeableInteractionDefinition
{
	GENERATED_BODY()

public:
	CHARK40_API UK40SurvivorRemoveProjectileInteraction();
};
