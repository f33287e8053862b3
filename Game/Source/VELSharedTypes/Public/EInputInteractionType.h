#pragma once

#include "CoreMinimal.h"
#include "EInputInteractionType.generated.h"

// How an interaction takes its input.
UENUM(BlueprintType)
enum class EInputInteractionType : uint8
{
	Press,
	Hold,
	Mash,
	Alternate,
};
