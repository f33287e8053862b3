#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "InteractionAttacherComponent.generated.h"

// Attaches interactions to the actor it is on.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class VELGAMEPLAY_API UInteractionAttacherComponent : public UActorComponent
{
	GENERATED_BODY()
};
