#pragma once

#include "CoreMinimal.h"
#include "VELPlayerCosmeticHelperActor.h"
#include "ProjectileAbilityKillerCosmeticHelperActor.generated.h"

// The killer's cosmetic side of a projectile ability.
UCLASS(BlueprintType, Blueprintable)
class VELGAMEPLAY_API AProjectileAbilityKillerCosmeticHelperActor : public AVELPlayerCosmeticHelperActor
{
	GENERATED_BODY()

public:
	// The cosmetic actor's base takes no object initializer.
	AProjectileAbilityKillerCosmeticHelperActor();
};
