#pragma once

#include "CoreMinimal.h"
#include "KillerProjectileAbilityLauncher.h"
#include "K40ProjectileLauncher.generated.h"

// Launches the K40 projectile; every launch operation is its base's.
UCLASS(Blueprintable, EditInlineNew, meta = (BlueprintSpawnableComponent))
class UK40ProjectileLauncher : public UKillerProjectileAbilityLauncher
{
	GENERATED_BODY()

public:
	CHARK40_API UK40ProjectileLauncher();
};
