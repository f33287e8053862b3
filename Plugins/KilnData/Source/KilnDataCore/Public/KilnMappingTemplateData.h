#pragma once

#include "CoreMinimal.h"
#include "DataRegistryType.h"
#include "KilnDefinitionDataBase.h"
#include "KilnPropertyMappingData.h"
#include "KilnMappingTemplateData.generated.h"

// A mapping template: for one registry type, each alias bound to a property path.
USTRUCT(BlueprintType)
struct KILNDATACORE_API FKilnMappingTemplateData : public FKilnDefinitionDataBase
{
	GENERATED_BODY()

	FKilnMappingTemplateData();
	~FKilnMappingTemplateData() override;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FDataRegistryType DataRegistryType;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<FKilnPropertyMappingData> Mappings;
};
