#pragma once

#include "Components/ActorComponent.h"
#include "CoreMinimal.h"
#include "SurvivorStatusInterface.h"
#include "K39SurvivorInfectedComponent.generated.h"

// Marks a survivor infected by the K39 killer's tentacles.
UCLASS(Blueprintable, meta = (BlueprintSpawnableComponent))
class UK39SurvivorInfectedComponent : public UActorComponent, public ISurvivorStatusInterface
{
	GENERATED_BODY()

public:
	CHARK39_API UK39SurvivorInfectedComponent();
};
