#pragma once

#include "Containers/UnrealString.h"

// What the exception being handled says, for a catch (...) that reports what
// the code it ran threw: "threw: <its what()>", or that it is no std::exception.
CORE_API FString ThrownMessage();
