#include "KilnBugReporterSettings.h"
#include "KilnBugReporterSubsystem.h"

// Switched off, with nothing to report to, until a deployment fills it in.
UKilnBugReporterSettings::UKilnBugReporterSettings() : MasterEnabled(false), EnableLogging(false) {}

UKilnBugReporterSubsystem::UKilnBugReporterSubsystem() {}
