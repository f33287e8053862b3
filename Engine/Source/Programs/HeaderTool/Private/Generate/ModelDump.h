#pragma once

#include "ModuleModel.h"

#include <string>

// The module's own headers and what they declare, after resolution and
// derivation, as pretty JSON with sorted keys. Paths are module-relative, so
// the text does not depend on where the sources live.
std::string DumpModel(const FModuleModel& Model);
