#pragma once

#include "CoreMinimal.h"
#include "VELPlayer.h"
#include "Killer.generated.h"

// The player who hunts the survivors.
UCLASS(BlueprintType, Blueprintable)
class VELMORA_API AKiller : public AVELPlayer
{
	GENERATED_BODY()

public:
	AKiller();
};
