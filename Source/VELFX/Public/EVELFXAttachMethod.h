#pragma once

#include "CoreMinimal.h"
#include "EVELFXAttachMethod.generated.h"

// How one part of a spawned effect's transform follows what it is attached to.
UENUM(BlueprintType)
enum class EVELFXAttachMethod : uint8
{
	Relative = 0,
	Absolute = 1,
	Snap = 2,
};
