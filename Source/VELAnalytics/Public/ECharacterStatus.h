#pragma once

#include "CoreMinimal.h"
#include "ECharacterStatus.generated.h"

// What is happening to a player character.
UENUM(BlueprintType)
enum class ECharacterStatus : uint8
{
	Crawling,
	BeingPickedUp,
	BeingCarried,
	BeingHealed,
	BeingMended,
	BeingPutDown,
	BeingPutOnHook,
	BeingPulledFromLocker,
	BeingKilled,
	OnHook,
};
