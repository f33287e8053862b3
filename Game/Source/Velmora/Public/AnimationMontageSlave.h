#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "AnimationMontageSlave.generated.h"

// Follows the montages that another montage player plays.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class VELMORA_API UAnimationMontageSlave : public UActorComponent
{
	GENERATED_BODY()
};
