#pragma once

#include "CoreMinimal.h"
#include "EChallengeTooltipImageType.generated.h"

// What image a challenge tooltip shows.
UENUM(BlueprintType)
enum class EChallengeTooltipImageType : uint8
{
	None,
	Default,
	Character,
};
