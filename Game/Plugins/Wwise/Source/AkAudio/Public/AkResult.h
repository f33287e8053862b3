#pragma once

#include "CoreMinimal.h"
#include "AkResult.generated.h"

// The outcome of a call into the audio middleware.
UENUM(BlueprintType)
enum class EAkResult : uint8
{
	Success,
	Fail,
	Cancelled,
};
