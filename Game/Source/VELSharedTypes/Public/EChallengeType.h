#pragma once

#include "CoreMinimal.h"
#include "EChallengeType.generated.h"

// The kind of a challenge.
UENUM(BlueprintType)
enum class EChallengeType : uint8
{
	None,
	Standard,
	Community,
	Milestone,
};
