/*
 * Registers CharK40 with Unreal's default game module class.
 */
#include "K40CheatComponent.h"
#include "Modules/ModuleManager.h"

IMPLEMENT_GAME_MODULE(FDefaultGameModuleImpl, CharK40)

UK40CheatComponent::UK40CheatComponent() {}
