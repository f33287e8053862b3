/*
 * Declares an actor component that can be added to actors in the Blueprint editor and subclassed
 * there.
 */
#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "EmblemAnalyticsComponent.generated.h"

// Gathers a player's analytics of emblems.
UCLASS(Blueprintable, meta = (BlueprintSpawnableComponent))
class UEmblemAnalyticsComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	// The export macro is on the constructor alone, so other modules can link to it without the
	// whole class being exported.
	VELANALYTICS_API UEmblemAnalyticsComponent();
};
