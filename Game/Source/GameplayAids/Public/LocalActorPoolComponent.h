#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "LocalActorPoolComponent.generated.h"

// Keeps a pool of actors on the machine that owns it.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class GAMEPLAYAIDS_API ULocalActorPoolComponent : public UActorComponent
{
	GENERATED_BODY()
};
