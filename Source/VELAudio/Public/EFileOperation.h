#pragma once

#include "CoreMinimal.h"
#include "EFileOperation.generated.h"

// What to do with a file or an asset of plug-in audio content.
UENUM(BlueprintType)
enum class EFileOperation : uint8
{
	None,
	Move,
	Delete,
};
