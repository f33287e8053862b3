#pragma once

#include "CoreMinimal.h"
#include "EChallengeSetType.generated.h"

// The kind of a set of challenges.
UENUM(BlueprintType)
enum class EChallengeSetType : uint8
{
	None,
	Daily,
	Weekly,
	Event,
	Seasonal,
};
