#pragma once

#include "CoreMinimal.h"
#include "EFlagSize.generated.h"

// The size a timed store flag is drawn at.
UENUM(BlueprintType)
enum class EFlagSize : uint8
{
	Short,
	Medium,
	Large,
	Preview,
};
