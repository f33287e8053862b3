#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "EAISkillK37WolfBiteState.generated.h"

// The states of a bot's wolf-bite skill.
UENUM(BlueprintType)
enum class EAISkillK37WolfBiteState : uint8
{
	None,
	Charging,
	Biting,
	Adjusting,
	Cooldown,
};
