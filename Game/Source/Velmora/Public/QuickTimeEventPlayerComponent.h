/*
 * Declares an actor component that Blueprints can add or extend and that has no fields of its own.
 */
#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "QuickTimeEventPlayerComponent.generated.h"

// Plays quick-time events for its player.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class VELMORA_API UQuickTimeEventPlayerComponent : public UActorComponent
{
	GENERATED_BODY()
};
