/*
 * Declares a component that blueprints can add to an actor or subclass; it adds no state or
 * functions itself.
 */
#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "IgnorePalletsCollisionsComponent.generated.h"

// Lets its owner pass through pallets.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class VELGAMEPLAY_API UIgnorePalletsCollisionsComponent : public UActorComponent
{
	GENERATED_BODY()
};
