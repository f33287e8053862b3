#pragma once

#include "CoreMinimal.h"
#include "DataRegistryId.h"
#include "Engine/EngineTypes.h"
#include "KilnDataMappingConfiguration.h"
#include "KilnDataMappingOverridableDataTable.h"
#include "UObject/SoftObjectPtr.h"
#include "KilnDataMappingTemplateApplication.generated.h"

class UDataTable;

// How mapping templates apply for one data version: each item's data file and
// template file, and where overridden data tables come from.
USTRUCT(BlueprintType)
struct KILNDATACORE_API FKilnDataMappingTemplateApplication
{
	GENERATED_BODY()

	FKilnDataMappingTemplateApplication();

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TMap<FDataRegistryId, FKilnDataMappingConfiguration> Data;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TMap<FDataRegistryId, FFilePath> MappingTemplatesConfiguration;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TMap<TSoftObjectPtr<UDataTable>, FKilnDataMappingOverridableDataTable> DataTableOverrides;
};
