/*
 * Holds the out-of-line constructors of the module's reflected types, all empty, and registers the
 * module with the engine's default implementation.
 */
#include "KilnDataRegistry.h"
#include "KilnDefinitionDataBase.h"
#include "KilnMetaDataRegistrySourceDataTable.h"
#include "KilnPreloadTarget.h"
#include "KilnStructDataAssetBase.h"
#include "Modules/ModuleManager.h"

UKilnDataRegistry::UKilnDataRegistry() {}

UKilnStructDataAssetBase::UKilnStructDataAssetBase() {}

FKilnDefinitionDataBase::FKilnDefinitionDataBase() {}

// Being virtual, this destructor gives the otherwise empty structure its virtual table, and so its
// size of one pointer.
FKilnDefinitionDataBase::~FKilnDefinitionDataBase() {}

UKilnMetaDataRegistrySourceDataTable::UKilnMetaDataRegistrySourceDataTable() {}

FKilnPreloadTarget::FKilnPreloadTarget() {}

IMPLEMENT_GAME_MODULE(FDefaultGameModuleImpl, KilnDataRegistry)
