#pragma once

#include "CoreMinimal.h"
#include "ECustomMatchTab.generated.h"

// The tabs of the custom-match configuration screen.
UENUM(BlueprintType)
enum class ECustomMatchTab : uint8
{
	Perks,
	ItemsAndAddons,
	Offerings,
	Maps,
	BotDifficulty,
	BotCharacter,
	Count,
};
