#pragma once

#include "CoreMinimal.h"
#include "EVELBarkVOConversationFlag.generated.h"

// State flags of a voice-over conversation.
UENUM(BlueprintType)
enum class EVELBarkVOConversationFlag : uint8
{
	None,
	IsPlaying,
	HasPlayed,
};
