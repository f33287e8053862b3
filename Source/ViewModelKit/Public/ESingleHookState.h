#pragma once

#include "CoreMinimal.h"
#include "ESingleHookState.generated.h"

// The hook state of one survivor as the hook counter shows it.
UENUM(BlueprintType)
enum class ESingleHookState : uint8
{
	EMPTY,
	UNHOOKED,
	HOOKED,
	HOOKED_ASSISTED,
	DISCONNECTED,
	HOOKED_UNIQUE,
};
