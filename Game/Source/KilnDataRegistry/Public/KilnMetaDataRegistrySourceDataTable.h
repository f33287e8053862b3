#pragma once

#include "CoreMinimal.h"
#include "MetaDataRegistrySource_DataTable.h"
#include "KilnMetaDataRegistrySourceDataTable.generated.h"

// The game's source of registry items from its data tables.
UCLASS()
class KILNDATAREGISTRY_API UKilnMetaDataRegistrySourceDataTable : public UMetaDataRegistrySource_DataTable
{
	GENERATED_BODY()

public:
	UKilnMetaDataRegistrySourceDataTable();
};
