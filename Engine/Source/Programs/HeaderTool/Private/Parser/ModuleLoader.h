#pragma once

#include "Manifest.h"
#include "ModuleModel.h"

// Reads every file the manifest lists at once, then adds the intrinsic
// classes, loads the dependencies' summaries, and lexes and parses the headers.
void LoadModuleModel(const FManifest& Manifest, FModuleModel& Model, FDiagnostics& Diagnostics);
