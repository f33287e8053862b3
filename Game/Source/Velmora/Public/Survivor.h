#pragma once

#include "CoreMinimal.h"
#include "VELPlayer.h"
#include "Survivor.generated.h"

// A player who tries to escape the killer.
UCLASS(BlueprintType, Blueprintable)
class VELMORA_API ASurvivor : public AVELPlayer
{
	GENERATED_BODY()

public:
	ASurvivor();
};
