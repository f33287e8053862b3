#pragma once

#include "CoreMinimal.h"
#include "EOnlineMessageFlag.generated.h"

// Where a message stands in the player's inbox.
UENUM(BlueprintType)
enum class EOnlineMessageFlag : uint8
{
	New = 0,
	Read = 1,
	Archived = 2,
};
