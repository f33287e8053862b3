/*
 * Declares a data asset that maps the name of a data version to its own set of mapping records.
 */
#pragma once

#include "CoreMinimal.h"
#include "Engine/DataAsset.h"
#include "KilnDataMappingTemplateApplication.h"
#include "KilnDataMappingSettingsDataAsset.generated.h"

// Per data version, how mapping templates are applied.
UCLASS(BlueprintType, Blueprintable)
class KILNDATACORE_API UKilnDataMappingSettingsDataAsset : public UDataAsset
{
	GENERATED_BODY()

public:
	UKilnDataMappingSettingsDataAsset();

	// FName keys ignore case, so names differing just in case share one entry.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TMap<FName, FKilnDataMappingTemplateApplication> MappingTemplateApplicationPerDataVersion;
};
