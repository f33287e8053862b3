#pragma once

#include "ModuleModel.h"

// Turns specifiers, declarations and resolved types into the flags, metadata
// and inherited settings that the registry needs.
void DeriveModel(FModuleModel& Model, FDiagnostics& Diagnostics);
