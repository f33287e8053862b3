#pragma once

#include "CoreMinimal.h"
#include "EHookType.generated.h"

// What a survivor is hung on.
UENUM(BlueprintType)
enum class EHookType : uint8
{
	Regular,
	Scourge,
};
