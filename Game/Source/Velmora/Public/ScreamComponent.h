/*
 * Declares an actor component for Blueprints to add or extend, with no fields of its own.
 */
#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "ScreamComponent.generated.h"

// Makes its survivor scream.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class VELMORA_API UScreamComponent : public UActorComponent
{
	GENERATED_BODY()
};
