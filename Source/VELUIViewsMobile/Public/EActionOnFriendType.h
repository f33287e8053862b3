#pragma once

#include "CoreMinimal.h"
#include "EActionOnFriendType.generated.h"

// An action that a friends-list row can request on a friend.
UENUM(BlueprintType)
enum class EActionOnFriendType : uint8
{
	None,
	SendFriendRequest,
	ConfirmFriendRequest,
	DeclineFriendRequest,
	RemoveFriend,
	AddToFavorite,
	RemoveToFavorite,
	Mute,
	Unmute,
	InviteToParty,
	CancelInviteToParty,
	Select,
	ConfirmAction,
	DeclineAction,
	RemovePlayerFromParty,
	Count,
};
