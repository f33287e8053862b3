#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "BaseCharacterVelocityCalculationStrategy.generated.h"

// Decides how fast and where a character moves while it is in use.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class GAMEPLAYAIDS_API UBaseCharacterVelocityCalculationStrategy : public UActorComponent
{
	GENERATED_BODY()
};
