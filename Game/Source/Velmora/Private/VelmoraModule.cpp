/*
 * Registers Velmora as the primary game module, using Unreal's default module class.
 */
#include "Modules/ModuleManager.h"

IMPLEMENT_PRIMARY_GAME_MODULE(FDefaultGameModuleImpl, Velmora, "Velmora")
