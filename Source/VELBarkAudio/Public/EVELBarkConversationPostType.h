#pragma once

#include "CoreMinimal.h"
#include "EVELBarkConversationPostType.generated.h"

// How a conversation's voice-over is posted.
UENUM(BlueprintType)
enum class EVELBarkConversationPostType : uint8
{
	Spatialized,
	Ambient,
	Adaptive,
};
