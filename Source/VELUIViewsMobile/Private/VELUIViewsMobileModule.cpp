/*
 * Registers the module with the engine's default implementation, so it runs no start-up or
 * shutdown code of its own.
 */
#include "Modules/ModuleManager.h"

IMPLEMENT_MODULE(FDefaultModuleImpl, VELUIViewsMobile)
