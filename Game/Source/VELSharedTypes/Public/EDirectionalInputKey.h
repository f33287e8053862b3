#pragma once

#include "CoreMinimal.h"
#include "EDirectionalInputKey.generated.h"

// A direction the player pressed.
UENUM(BlueprintType)
enum class EDirectionalInputKey : uint8
{
	None,
	Up,
	Down,
	Left,
	Right,
};
