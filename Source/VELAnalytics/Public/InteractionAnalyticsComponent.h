/*
 * Declares an actor component that Blueprints can subclass and add to actors; its constructor
 * alone is exported from the module.
 */
#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "InteractionAnalyticsComponent.generated.h"

// Gathers a player's analytics of interactions.
UCLASS(Blueprintable, meta = (BlueprintSpawnableComponent))
class UInteractionAnalyticsComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	VELANALYTICS_API UInteractionAnalyticsComponent();
};
