#pragma once

#include "CoreMinimal.h"
#include "EQuestProgressionType.generated.h"

// How an objective counts its progress.
UENUM(BlueprintType)
enum class EQuestProgressionType : uint8
{
	None,
	Cumulative,
	SingleMatch,
};
