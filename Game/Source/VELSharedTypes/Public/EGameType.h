#pragma once

#include "CoreMinimal.h"
#include "EGameType.generated.h"

// The kind of match; the last entry stands for a type not known yet.
UENUM(BlueprintType)
enum class EGameType : uint8
{
	None,
	Online,
	Ranked,
	Casual,
	Custom,
	Tutorial,
	Training,
	Event,
	Unknown = 20,
};
