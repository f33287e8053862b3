#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "KilnDataMappingConfiguration.generated.h"

// The data file that a registry item is linked to.
USTRUCT(BlueprintType)
struct KILNDATACORE_API FKilnDataMappingConfiguration
{
	GENERATED_BODY()

	FKilnDataMappingConfiguration();

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FFilePath LinkedDataFile;
};
