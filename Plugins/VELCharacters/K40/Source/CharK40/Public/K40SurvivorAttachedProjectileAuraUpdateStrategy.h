#pragma once

#include "CoreMinimal.h"
#include "SourceBasedAuraUpdateStrategy.h"
#include "K40SurvivorAttachedProjectileAuraUpdateStrategy.generated.h"

// Updates the aura of a K40 projectile stuck on a survivor.
UCLASS(Blueprintable, EditInlineNew, meta = (BlueprintSpawnableComponent))
class UK40SurvivorAttachedProjectileAuraUpdateStrategy : public USourceBasedAuraUpdateStrategy
{
	GENERATED_BODY()

public:
	CHARK40_API UK40SurvivorAttachedProjectileAuraUpdateStrategy();
};
