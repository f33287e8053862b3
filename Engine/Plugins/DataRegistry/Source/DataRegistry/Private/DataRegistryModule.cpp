/*
 * Defines the empty constructors of the registry and source classes and registers the DataRegistry
 * module.
 */
#include "DataRegistry.h"
#include "DataRegistrySource.h"
#include "MetaDataRegistrySource_DataTable.h"
#include "Modules/ModuleManager.h"

UDataRegistry::UDataRegistry() {}

UDataRegistrySource::UDataRegistrySource() {}

UMetaDataRegistrySource_DataTable::UMetaDataRegistrySource_DataTable() {}

IMPLEMENT_MODULE(FDefaultModuleImpl, DataRegistry)
