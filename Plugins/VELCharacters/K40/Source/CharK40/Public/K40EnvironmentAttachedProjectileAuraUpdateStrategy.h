#pragma once

#include "CoreMinimal.h"
#include "DefaultAuraUpdateStrategy.h"
#include "K40EnvironmentAttachedProjectileAuraUpdateStrategy.generated.h"

// Updates the aura of a K40 projectile stuck in the world.
UCLASS(Blueprintable, meta = (BlueprintSpawnableComponent))
class UK40EnvironmentAttachedProjectileAuraUpdateStrategy : public UDefaultAuraUpdateStrategy
{
	GENERATED_BODY()

public:
	CHARK40_API UK40EnvironmentAttachedProjectileAuraUpdateStrategy();
};
