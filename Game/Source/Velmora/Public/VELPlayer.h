#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Pawn.h"
#include "VELPlayer.generated.h"

// A player of a match, killer or survivor.
UCLASS(BlueprintType, Blueprintable)
class VELMORA_API AVELPlayer : public APawn
{
	GENERATED_BODY()

public:
	AVELPlayer();
};
