/*
 * Registers the module under the default implementation, with no startup code of its own.
 */
#include "Modules/ModuleManager.h"

IMPLEMENT_GAME_MODULE(FDefaultGameModuleImpl, HeaderToolFixtureSettings)
