#pragma once

#include "CoreMinimal.h"
#include "EKilnDataBackendCheatFlags.generated.h"

// The back end's debug cheats, one bit each.
UENUM(BlueprintType, Flags)
enum class EKilnDataBackendCheatFlags : uint8
{
	None = 0,
	ClearLocalData = 1,
	GenerateRandomFiles = 2,
	RandomlyTamperFiles = 4,
};
