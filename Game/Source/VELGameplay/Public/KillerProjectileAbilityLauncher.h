#pragma once

#include "CoreMinimal.h"
#include "BaseProjectileLauncher.h"
#include "KillerProjectileAbilityLauncher.generated.h"

// Launches the projectiles of a killer's projectile ability.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class VELGAMEPLAY_API UKillerProjectileAbilityLauncher : public UBaseProjectileLauncher
{
	GENERATED_BODY()
};
