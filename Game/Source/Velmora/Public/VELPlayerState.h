#pragma once

#include "CoreMinimal.h"
#include "GameFramework/PlayerState.h"
#include "VELPlayerState.generated.h"

// What the match keeps of a player beyond the player's character.
UCLASS(BlueprintType, Blueprintable)
class VELMORA_API AVELPlayerState : public APlayerState
{
	GENERATED_BODY()
};
