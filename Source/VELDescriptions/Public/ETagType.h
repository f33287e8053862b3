#pragma once

#include "CoreMinimal.h"
#include "ETagType.generated.h"

// The kinds of tags that description texts can contain.
UENUM(BlueprintType)
enum class ETagType : uint8
{
	Keyword = 0,
	Tunable = 1,
	Input = 2,
	Unknown = 3,
	Error = 4,
};
