#pragma once

#include "CoreMinimal.h"
#include "EStyleRank.generated.h"

// A style rank earned in a match.
UENUM(BlueprintType)
enum class EStyleRank : uint8
{
	None,
	Bronze,
	Silver,
	Gold,
};
