/*
 * Declares an actor component that Blueprints can add or extend and that brings no fields of its
 * own.
 */
#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "IgnorePlayersCollisionsComponent.generated.h"

// Lets its owner pass through players.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class VELMORA_API UIgnorePlayersCollisionsComponent : public UActorComponent
{
	GENERATED_BODY()
};
