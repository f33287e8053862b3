#pragma once

#include "CoreMinimal.h"
#include "ESurrenderType.generated.h"

// Why the survivors may give up the match.
UENUM(BlueprintType)
enum class ESurrenderType : uint8
{
	None,
	KillerDisconnected,
	SurvivorsStuck,
};
