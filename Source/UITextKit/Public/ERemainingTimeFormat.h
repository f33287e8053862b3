#pragma once

#include "CoreMinimal.h"
#include "ERemainingTimeFormat.generated.h"

// The wording of a remaining-time text.
UENUM(BlueprintType)
enum class ERemainingTimeFormat : uint8
{
	Short = 0,
	Long = 1,
	EndsIn = 2,
};
