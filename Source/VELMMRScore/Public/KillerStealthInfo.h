#pragma once

#include "CoreMinimal.h"
#include "KillerStealthInfo.generated.h"

// What the stealth tracker keeps per killer; nothing yet, the key is the entry.
USTRUCT(BlueprintType)
struct FKillerStealthInfo
{
	GENERATED_BODY()

	VELMMRSCORE_API FKillerStealthInfo();
};
