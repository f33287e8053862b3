#pragma once

#include "CoreMinimal.h"

// The system's modules (those under Source/ and Plugins/), sorted: the listing
// shows their packages apart from the stand-ins'. The build writes the
// definition once it has read every module (SystemModules.cmake).
TArray<FString> GetSystemModuleNames();
