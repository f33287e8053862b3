#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "TargetingComponent.generated.h"

// Chooses a target among the targetable components around its killer.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class VELGAMEPLAY_API UTargetingComponent : public UActorComponent
{
	GENERATED_BODY()
};
