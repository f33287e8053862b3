#pragma once

#include "CoreMinimal.h"
#include "DataRegistrySource.h"
#include "MetaDataRegistrySource_DataTable.generated.h"

// A source that stands for every data table of the registry's item structure.
UCLASS()
class DATAREGISTRY_API UMetaDataRegistrySource_DataTable : public UDataRegistrySource
{
	GENERATED_BODY()

public:
	UMetaDataRegistrySource_DataTable();
};
