#pragma once

#include "CoreMinimal.h"
#include "EControlMode.generated.h"

// How the local player controls the game.
UENUM(BlueprintType)
enum class EControlMode : uint8
{
	KeyboardMouse,
	Gamepad,
	Touch,
};
