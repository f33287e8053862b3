#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "EAISkillK40DoorNextAction.generated.h"

// The next action of a bot inside a K40 security door.
UENUM(BlueprintType)
enum class EAISkillK40DoorNextAction : uint8
{
	None,
	TraversalSwitch,
	Teleport,
	ScoutSwitch,
	FirstCameraRotate,
	SecondCameraRotate,
	ObserveKiller,
	ApproachKillerSwitch,
	Cancel,
};
