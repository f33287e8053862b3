/*
 * Defines empty subsystem constructors; a subsystem's setup belongs in Initialize, which the
 * collection calls after construction.
 */
#include "Subsystems/EngineSubsystem.h"
#include "Subsystems/GameInstanceSubsystem.h"
#include "Subsystems/Subsystem.h"
#include "Subsystems/WorldSubsystem.h"

USubsystem::USubsystem() {}

UGameInstanceSubsystem::UGameInstanceSubsystem() {}

UEngineSubsystem::UEngineSubsystem() {}

UWorldSubsystem::UWorldSubsystem() {}
