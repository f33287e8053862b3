#pragma once

#include "CoreMinimal.h"
#include "EInteractionPromptType.generated.h"

// The input an interaction prompt asks for.
UENUM(BlueprintType)
enum class EInteractionPromptType : uint8
{
	None,
	PressButton,
	MashButton,
	HoldButton,
	AlternateTwoButtons,
	WiggleThumbstick,
	MovementAxes,
	MovementKeys,
};
