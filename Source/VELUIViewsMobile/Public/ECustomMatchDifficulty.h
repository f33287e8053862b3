#pragma once

#include "CoreMinimal.h"
#include "ECustomMatchDifficulty.generated.h"

// The bots' difficulties of a custom match.
UENUM(BlueprintType)
enum class ECustomMatchDifficulty : uint8
{
	Easy,
	Medium,
	Hard,
	Suggested,
	Random,
	None,
	Max,
};
