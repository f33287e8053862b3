#pragma once

#include "CoreMinimal.h"
#include "EPlayerRole.generated.h"

// The side a player takes in a match.
UENUM(BlueprintType)
enum class EPlayerRole : uint8
{
	None,
	Killer,
	Survivor,
	Spectator,
};
