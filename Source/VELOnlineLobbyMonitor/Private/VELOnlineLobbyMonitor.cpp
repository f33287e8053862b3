/*
 * Supplies empty constructors for the module's three reflected types; their members
 * default-construct to an empty array and a null class path.
 */
#include "VELOnlineLobbyMonitor.h"
#include "VELOnlineLobbyMonitorRowType.h"
#include "VELOnlineLobbyReadyToTravelRule.h"

UVELOnlineLobbyMonitor::UVELOnlineLobbyMonitor() {}

UVELOnlineLobbyReadyToTravelRule::UVELOnlineLobbyReadyToTravelRule() {}

FVELOnlineLobbyMonitorRowType::FVELOnlineLobbyMonitorRowType() {}
