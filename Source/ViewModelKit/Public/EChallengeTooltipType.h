#pragma once

#include "CoreMinimal.h"
#include "EChallengeTooltipType.generated.h"

// Where a challenge tooltip is shown.
UENUM(BlueprintType)
enum class EChallengeTooltipType : uint8
{
	ChallengeMenu,
	MatchDetails,
};
