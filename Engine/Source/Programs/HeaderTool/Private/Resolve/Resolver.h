#pragma once

#include "ModuleModel.h"

// Registers every declaration by name, links supers and interfaces, and gives
// every property, parameter and return value its kind and the types it refers to.
void ResolveModel(FModuleModel& Model, FDiagnostics& Diagnostics);
