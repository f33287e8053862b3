/*
 * Starts the property record with empty text and registers the module with the default game module
 * class.
 */
#include "KilnPropertyData.h"
#include "Modules/ModuleManager.h"

FKilnPropertyData::FKilnPropertyData()
{
	Data = TEXT("");
}

IMPLEMENT_GAME_MODULE(FDefaultGameModuleImpl, KilnDataUtils)
