#pragma once

#include "CoreMinimal.h"
#include "EAIDifficultyLevel.generated.h"

// How well a bot plays.
UENUM(BlueprintType)
enum class EAIDifficultyLevel : uint8
{
	Easy,
	Medium,
	Hard,
};
