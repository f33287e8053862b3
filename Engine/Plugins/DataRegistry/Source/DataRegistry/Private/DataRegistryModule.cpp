#include "DataRegistrySource.h"
#include "MetaDataRegistrySource_DataTable.h"
#include "Modules/ModuleManager.h"

UDataRegistrySource::UDataRegistrySource()
{
}

UMetaDataRegistrySource_DataTable::UMetaDataRegistrySource_DataTable()
{
}

IMPLEMENT_MODULE(FDefaultModuleImpl, DataRegistry)
