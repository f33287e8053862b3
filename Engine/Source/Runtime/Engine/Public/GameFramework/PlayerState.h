#pragma once

#include "GameFramework/Actor.h"
#include "PlayerState.generated.h"

// What every machine knows of one player.
UCLASS(BlueprintType, Blueprintable)
class ENGINE_API APlayerState : public AActor
{
	GENERATED_BODY()

public:
	APlayerState();
	explicit APlayerState(const FObjectInitializer& ObjectInitializer);
};
