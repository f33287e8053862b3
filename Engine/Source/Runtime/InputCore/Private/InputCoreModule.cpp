/*
 * Registers InputCore as a module with the default module implementation.
 */
#include "InputCoreTypes.h"
#include "Modules/ModuleManager.h"

FKey::FKey() : KeyName(NAME_None)
{
}

FKey::FKey(FName InKeyName) : KeyName(InKeyName)
{
}

IMPLEMENT_MODULE(FDefaultModuleImpl, InputCore)
