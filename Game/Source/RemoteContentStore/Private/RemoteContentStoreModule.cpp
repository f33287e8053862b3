/*
 * Defines the soft pointer structure's empty constructor and registers the module.
 */
#include "Modules/ModuleManager.h"
#include "SoftRemoteContentStoreObjectPtr.h"

FSoftRemoteContentStoreObjectPtr::FSoftRemoteContentStoreObjectPtr() {}

IMPLEMENT_GAME_MODULE(FDefaultGameModuleImpl, RemoteContentStore)
