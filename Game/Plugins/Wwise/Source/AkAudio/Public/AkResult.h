#pragma once

#include "CoreMinimal.h"
#include "AkResult.generated.h"

// The outcome of a call into the audio middleware. The zero value, which calls
// that never reach the middleware return, claims neither success nor failure,
// so a Blueprint that branches on success does not take a bank for loaded.
UENUM(BlueprintType)
enum class EAkResult : uint8
{
	NothingDone,
	Success,
	Fail,
	Cancelled,
};
