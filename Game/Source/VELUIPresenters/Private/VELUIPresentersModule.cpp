/*
 * Registers the presenters module and defines the empty constructors of two of its classes.
 */
#include "CharacterSelectionManager.h"
#include "MatchmakingMonitor.h"
#include "Modules/ModuleManager.h"

UCharacterSelectionManager::UCharacterSelectionManager() {}

UMatchmakingMonitor::UMatchmakingMonitor() {}

IMPLEMENT_GAME_MODULE(FDefaultGameModuleImpl, VELUIPresenters)
