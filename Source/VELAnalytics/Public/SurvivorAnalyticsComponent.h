/*
 * Component class exported whole from its module, so other modules can link against its members
 * and type information.
 */
#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "SurvivorAnalyticsComponent.generated.h"

// Gathers a survivor's analytics.
UCLASS(Blueprintable, meta = (BlueprintSpawnableComponent))
class VELANALYTICS_API USurvivorAnalyticsComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	USurvivorAnalyticsComponent();
};
