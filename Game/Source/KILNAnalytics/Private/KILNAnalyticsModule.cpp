/*
 * Defines the library's empty constructor and registers the module with the engine's default
 * implementation.
 */
#include "KILNAnalytics.h"
#include "Modules/ModuleManager.h"

UKILNAnalytics::UKILNAnalytics() {}

IMPLEMENT_GAME_MODULE(FDefaultGameModuleImpl, KILNAnalytics)
