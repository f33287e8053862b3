#pragma once

#include "Components/ActorComponent.h"
#include "CoreMinimal.h"
#include "SurvivorStatusInterface.h"
#include "K40SurvivorAttachedProjectileStatusComponent.generated.h"

// Marks the status of a survivor who carries a K40 projectile.
UCLASS(Blueprintable, meta = (BlueprintSpawnableComponent))
class UK40SurvivorAttachedProjectileStatusComponent : public UActorComponent, public ISurvivorStatusInterface
{
	GENERATED_BODY()

public:
	CHARK40_API UK40SurvivorAttachedProjectileStatusComponent();
};
