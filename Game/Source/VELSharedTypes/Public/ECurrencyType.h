#pragma once

#include "CoreMinimal.h"
#include "ECurrencyType.generated.h"

// A currency of the game's wallet.
UENUM(BlueprintType)
enum class ECurrencyType : uint8
{
	None,
	Shards,
	Cells,
	Points,
	Tokens,
};
