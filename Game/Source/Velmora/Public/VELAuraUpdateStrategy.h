#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "VELAuraUpdateStrategy.generated.h"

// Decides when and in which colour an aura shows.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class VELMORA_API UVELAuraUpdateStrategy : public UActorComponent
{
	GENERATED_BODY()
};
