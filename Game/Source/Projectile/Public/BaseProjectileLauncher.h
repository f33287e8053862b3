/*
 * Declares a component that Blueprints can add to an actor or extend; it adds no members to
 * UActorComponent.
 */
#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "BaseProjectileLauncher.generated.h"

// Launches its owner's projectiles.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class PROJECTILE_API UBaseProjectileLauncher : public UActorComponent
{
	GENERATED_BODY()
};
