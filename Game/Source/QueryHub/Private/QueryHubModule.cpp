#include "ActorPairQueryHeightRange.h"
#include "Modules/ModuleManager.h"

// A range that any pair passes until content narrows it.
FActorPairQueryHeightRange::FActorPairQueryHeightRange() : MinHeight(-500.0f), MaxHeight(500.0f) {}

IMPLEMENT_GAME_MODULE(FDefaultGameModuleImpl, QueryHub)
