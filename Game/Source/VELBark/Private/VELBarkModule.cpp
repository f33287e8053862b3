/*
 * Registers the module under its name and defines the cheat base's empty constructor.
 */
#include "Modules/ModuleManager.h"
#include "VELBarkCheat_Base.h"

UVELBarkCheat_Base::UVELBarkCheat_Base() {}

IMPLEMENT_GAME_MODULE(FDefaultGameModuleImpl, VELBark)
