/*
 * Registers InboxKit with the engine's default module class, adding no startup code.
 */
#include "Modules/ModuleManager.h"

IMPLEMENT_MODULE(FDefaultModuleImpl, InboxKit)
