#pragma once

#include "CoreMinimal.h"
#include "EInboxAnalyticAction.generated.h"

// What the player did with an inbox message.
UENUM(BlueprintType)
enum class EInboxAnalyticAction : uint8
{
	Read,
	ReadInPopup,
	Claim,
	ReadAndClaimAll,
	ClickLink,
};
