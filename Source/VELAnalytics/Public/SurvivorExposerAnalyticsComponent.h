/*
 * Component that marks only its constructor for export, where USurvivorAnalyticsComponent marks
 * the whole class.
 */
#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "SurvivorExposerAnalyticsComponent.generated.h"

// Gathers a player's analytics of survivor exposers.
UCLASS(Blueprintable, meta = (BlueprintSpawnableComponent))
class USurvivorExposerAnalyticsComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	VELANALYTICS_API USurvivorExposerAnalyticsComponent();
};
