#pragma once

#include "CoreMinimal.h"
#include "DataRegistryType.h"
#include "Engine/DeveloperSettings.h"
#include "Engine/EngineTypes.h"
#include "KilnDataCoreSettings.generated.h"

// Where back-end data lives and which registry holds the mapping templates.
// Values live in the class defaults, not in a configuration file.
UCLASS(BlueprintType, Blueprintable)
class KILNDATACORE_API UKilnDataCoreSettings : public UDeveloperSettings
{
	GENERATED_BODY()

public:
	UKilnDataCoreSettings();

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<FDirectoryPath> BackendDataDirectoryCSV;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FDataRegistryType MappingTemplatesDataRegistryType;
};
