#pragma once

#include "CoreMinimal.h"
#include "EPluginContentFileState.generated.h"

// How checking a record of plug-in audio content went.
UENUM(BlueprintType)
enum class EPluginContentFileState : uint8
{
	Unchecked,
	CheckFailed,
	CheckSucceeded,
};
