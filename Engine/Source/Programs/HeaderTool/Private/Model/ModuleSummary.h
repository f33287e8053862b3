#pragma once

#include "ModuleModel.h"

#include <string>

// What dependents need of a module: its own declarations as its run left them,
// resolved and derived. A dependent loads the summaries of the modules it
// depends on instead of parsing and deriving their headers again. References
// to other declarations are kept by name and linked when the summary loads.
std::string WriteModuleSummary(const FModuleModel& Model);

// Adds a summary's headers and declarations to the model, registered under
// their names and linked to what they refer to. A summary loads after those of
// the modules it depends on; an error names the file.
void LoadModuleSummary(const std::string& Path, FModuleModel& Model, FDiagnostics& Diagnostics);
