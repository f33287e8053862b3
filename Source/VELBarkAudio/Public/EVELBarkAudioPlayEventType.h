#pragma once

#include "CoreMinimal.h"
#include "EVELBarkAudioPlayEventType.generated.h"

// The moments of a sound's playback.
UENUM(BlueprintType)
enum class EVELBarkAudioPlayEventType : uint8
{
	None,
	Start,
	Finish,
	Interrupt,
};
