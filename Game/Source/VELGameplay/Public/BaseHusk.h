#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "BaseHusk.generated.h"

// A lifeless stand-in of a player's body.
UCLASS(BlueprintType, Blueprintable)
class VELGAMEPLAY_API ABaseHusk : public AActor
{
	GENERATED_BODY()
};
