#pragma once

#include "CoreMinimal.h"
#include "EMarlowFriendUIStatus.generated.h"

// A friend's status as the friends screen shows it.
UENUM(BlueprintType)
enum class EMarlowFriendUIStatus : uint8
{
	Undefined,
	FriendSuggestion,
	FriendRequestSent,
	FriendRequestReceived,
	Available,
	InAMatch,
	Offline,
	AddFriendToSeeStatus,
};
