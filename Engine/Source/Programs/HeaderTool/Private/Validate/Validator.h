#pragma once

#include "ModuleModel.h"

// Rules that hold across a whole declaration once its flags are known; each
// error points at the annotation that breaks the rule.
void ValidateModel(const FModuleModel& Model, FDiagnostics& Diagnostics);
