#pragma once

#include "CoreMinimal.h"
#include "EFriendTypeButton.generated.h"

// The friend actions whose buttons show an image while not interactable.
UENUM(BlueprintType)
enum class EFriendTypeButton : uint8
{
	InvitePlayerToParty,
	RemovePlayerFromParty,
};
