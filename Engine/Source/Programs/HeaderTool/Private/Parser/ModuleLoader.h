#pragma once

#include "Manifest.h"
#include "ModuleModel.h"

// Adds the intrinsic classes, loads the dependencies' summaries, and reads,
// lexes and parses the headers that the manifest lists.
void LoadModuleModel(const FManifest& Manifest, FModuleModel& Model, FDiagnostics& Diagnostics);
