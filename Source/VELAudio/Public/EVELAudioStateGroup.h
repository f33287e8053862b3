#pragma once

#include "CoreMinimal.h"
#include "EVELAudioStateGroup.generated.h"

// The groups of audio states that the game switches, each a state group on the Wwise side.
UENUM(BlueprintType)
enum class EVELAudioStateGroup : uint8
{
	None,
	StreamerMode,
	GameType,
	Weather,
	Theme,
	GameFlow,
	Overlay,
};
