/*
 * Wraps one mapping template record in an asset class, so that it can be edited and saved as an
 * asset.
 */
#pragma once

#include "CoreMinimal.h"
#include "KilnMappingTemplateData.h"
#include "KilnStructDataAssetBase.h"
#include "KilnMappingTemplateDataAsset.generated.h"

// A mapping template, authored as a data asset.
UCLASS(BlueprintType, Blueprintable)
class KILNDATACORE_API UKilnMappingTemplateDataAsset : public UKilnStructDataAssetBase
{
	GENERATED_BODY()

public:
	UKilnMappingTemplateDataAsset();

	// Held by value, so the record's full definition must be included.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FKilnMappingTemplateData Data;
};
