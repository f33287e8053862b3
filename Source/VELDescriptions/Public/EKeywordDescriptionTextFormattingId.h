#pragma once

#include "CoreMinimal.h"
#include "EKeywordDescriptionTextFormattingId.generated.h"

// How a keyword is styled in description texts.
UENUM(BlueprintType)
enum class EKeywordDescriptionTextFormattingId : uint8
{
	None = 0,
	PerkNegative = 1,
	PerkPositive = 2,
};
