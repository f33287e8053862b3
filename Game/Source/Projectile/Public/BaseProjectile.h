/*
 * Declares a Blueprint-extendable actor class that adds no members to AActor.
 */
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "BaseProjectile.generated.h"

// A projectile in flight.
UCLASS(BlueprintType, Blueprintable)
class PROJECTILE_API ABaseProjectile : public AActor
{
	GENERATED_BODY()
};
