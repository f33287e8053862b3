#pragma once

#include "CoreMinimal.h"
#include "EKilnBarkLogVerbosity.generated.h"

// The verbosity of a voice-line log message. The values are the engine's log levels of
// the same names, so 1 (fatal) and 4 (display) name no entry.
UENUM(BlueprintType)
enum class EKilnBarkLogVerbosity : uint8
{
	None = 0,
	Error = 2,
	Warning = 3,
	Log = 5,
	Verbose = 6,
	VeryVerbose = 7,
};
