/*
 * Registers the module with the default implementation and defines the manager's constructor.
 */
#include "Modules/ModuleManager.h"
#include "VELPluginContentManager.h"

UVELPluginContentManager::UVELPluginContentManager() {}

IMPLEMENT_GAME_MODULE(FDefaultGameModuleImpl, VELPluginContentManagerModule)
