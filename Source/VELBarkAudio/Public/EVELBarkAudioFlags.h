#pragma once

#include "CoreMinimal.h"
#include "EVELBarkAudioFlags.generated.h"

// Flags of a voice-line sound.
UENUM(BlueprintType)
enum class EVELBarkAudioFlags : uint8
{
	None,
	Repeatable,
	NonInterruptible,
};
