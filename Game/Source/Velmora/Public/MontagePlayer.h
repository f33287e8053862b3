/*
 * Declares an actor component that Blueprints can add or extend, with no fields of its own.
 */
#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "MontagePlayer.generated.h"

// Plays its owner's animation montages.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class VELMORA_API UMontagePlayer : public UActorComponent
{
	GENERATED_BODY()
};
