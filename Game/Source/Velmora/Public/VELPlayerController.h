#pragma once

#include "CoreMinimal.h"
#include "GameFramework/PlayerController.h"
#include "VELPlayerController.generated.h"

// The game's controller of a player.
UCLASS(BlueprintType, Blueprintable)
class VELMORA_API AVELPlayerController : public APlayerController
{
	GENERATED_BODY()

public:
	AVELPlayerController();
};
