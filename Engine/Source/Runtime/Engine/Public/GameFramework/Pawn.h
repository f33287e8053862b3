#pragma once

#include "GameFramework/Actor.h"
#include "Pawn.generated.h"

// An actor that a player or an AI can possess and control.
UCLASS(Config = Game, BlueprintType, Blueprintable, HideCategories = (Navigation))
class ENGINE_API APawn : public AActor
{
	GENERATED_BODY()

public:
	APawn();
	explicit APawn(const FObjectInitializer& ObjectInitializer);
};
