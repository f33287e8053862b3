/*
 * Declares an actor component that can be added to actors in the Blueprint editor.
 */
#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "PlayerHookAnalyticsComponent.generated.h"

// Gathers a player's analytics of hooks.
UCLASS(Blueprintable, meta = (BlueprintSpawnableComponent))
class UPlayerHookAnalyticsComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	// Also runs for the class default object, so work for a particular player doesn't belong here.
	VELANALYTICS_API UPlayerHookAnalyticsComponent();
};
