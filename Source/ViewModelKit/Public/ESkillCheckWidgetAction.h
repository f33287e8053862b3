#pragma once

#include "CoreMinimal.h"
#include "ESkillCheckWidgetAction.generated.h"

// What the skill-check widget is asked to do next.
UENUM(BlueprintType)
enum class ESkillCheckWidgetAction : uint8
{
	None,
	Show,
	Hide,
	HideImmediate,
	Success,
	Fail,
};
