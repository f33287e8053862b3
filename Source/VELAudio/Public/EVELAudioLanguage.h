#pragma once

#include "CoreMinimal.h"
#include "EVELAudioLanguage.generated.h"

// The languages that voice-over is recorded in.
UENUM(BlueprintType)
enum class EVELAudioLanguage : uint8
{
	None,
	English,
	French,
	Japanese,
};
