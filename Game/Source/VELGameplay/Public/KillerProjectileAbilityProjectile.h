#pragma once

#include "CoreMinimal.h"
#include "BaseProjectile.h"
#include "KillerProjectileAbilityProjectile.generated.h"

// A projectile of a killer's projectile ability.
UCLASS(BlueprintType, Blueprintable)
class VELGAMEPLAY_API AKillerProjectileAbilityProjectile : public ABaseProjectile
{
	GENERATED_BODY()
};
