#pragma once

#include "CoreMinimal.h"
#include "EInteractionAnimation.generated.h"

// The part of an interaction whose animation plays.
UENUM(BlueprintType)
enum class EInteractionAnimation : uint8
{
	None,
	Enter,
	Update,
	Exit,
};
