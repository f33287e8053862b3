#pragma once

#include "CoreMinimal.h"
#include "EVELBarkAudioType.generated.h"

// The kinds of voice-line sound.
UENUM(BlueprintType)
enum class EVELBarkAudioType : uint8
{
	None,
	VoiceOver,
	SoundEffect,
};
