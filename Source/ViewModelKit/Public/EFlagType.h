#pragma once

#include "CoreMinimal.h"
#include "EFlagType.generated.h"

// Why a store item carries a timed flag.
UENUM(BlueprintType)
enum class EFlagType : uint8
{
	Default,
	Sale,
	Limited,
	ArchiveRift,
	Trial,
};
