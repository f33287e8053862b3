#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "AuthoritativePoolableActorComponent.generated.h"

// Lets its actor belong to a pool that the authority keeps.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class GAMEPLAYAIDS_API UAuthoritativePoolableActorComponent : public UActorComponent
{
	GENERATED_BODY()
};
