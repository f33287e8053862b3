#pragma once

#include "CoreMinimal.h"
#include "DefaultAuraUpdateStrategy.h"
#include "K40ProjectileAuraUpdateStrategy.generated.h"

// Updates the aura of a K40 projectile in flight.
UCLASS(Blueprintable, meta = (BlueprintSpawnableComponent))
class UK40ProjectileAuraUpdateStrategy : public UDefaultAuraUpdateStrategy
{
	GENERATED_BODY()

public:
	CHARK40_API UK40ProjectileAuraUpdateStrategy();
};
