#pragma once

#include "CoreMinimal.h"
#include "KilnMetaDataRegistrySourceDataTable.h"
#include "KilnDataDynamicRuntimeDataRegistrySource.generated.h"

// The registry source of data built at run time, created inline in a registry's sources.
UCLASS(BlueprintType, Blueprintable, EditInlineNew, CollapseCategories, DefaultToInstanced)
class KILNDATALOADER_API UKilnDataDynamicRuntimeDataRegistrySource : public UKilnMetaDataRegistrySourceDataTable
{
	GENERATED_BODY()

public:
	UKilnDataDynamicRuntimeDataRegistrySource();
};
