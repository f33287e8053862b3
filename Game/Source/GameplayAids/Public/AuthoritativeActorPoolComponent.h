#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "AuthoritativeActorPoolComponent.generated.h"

// Keeps a pool of actors that the authority hands out.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class GAMEPLAYAIDS_API UAuthoritativeActorPoolComponent : public UActorComponent
{
	GENERATED_BODY()
};
