#pragma once

#include "ModuleModel.h"

#include <string>

// What dependents need of a module: its own declarations as its run left them,
// resolved and derived. A dependent loads the summaries of the modules it
// depends on instead of parsing and deriving their headers again. References
// to other declarations are kept by name and linked when the summary loads.
std::string WriteModuleSummary(const FModuleModel& Model);

// Adds a summary's headers and declarations to the model, registered under
// their names. A summary loads after those of the modules it depends on; an
// error names the file. A declaration's fields are read, and linked to what
// they refer to, when the symbol table first finds it: a module reads only what
// it uses of its dependencies.
void LoadModuleSummary(const std::string& Path, FModuleModel& Model, FDiagnostics& Diagnostics);

// Reads the declaration of the entry, with its class-owned delegates; a problem
// is kept with the file.
void ReadSummaryEntry(FSummaryEntry& Entry, const FSymbolTable& Symbols);

// Reports the summaries whose declarations did not read, once every lookup is done.
void ReportSummaryProblems(const FModuleModel& Model, FDiagnostics& Diagnostics);
