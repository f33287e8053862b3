#pragma once

#include "CoreMinimal.h"
#include "Engine/DataTable.h"
#include "Engine/DeveloperSettings.h"
#include "MaterialOverlayData.h"
#include "UObject/SoftObjectPtr.h"
#include "MaterialOverrideSettings.generated.h"

// The variant priorities table and the overlay data of each blend kind; the values
// are those of the class default object, no configuration file sets them.
UCLASS(Blueprintable, BlueprintType)
class UMaterialOverrideSettings : public UDeveloperSettings
{
	GENERATED_BODY()

public:
	GFXTOOLKIT_API UMaterialOverrideSettings();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MaterialOverrideSettings")
	TSoftObjectPtr<UDataTable> PrioritiesTable;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MaterialOverrideSettings")
	TSoftObjectPtr<UMaterialOverlayData> OverlayMaterialDataOpaque;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MaterialOverrideSettings")
	TSoftObjectPtr<UMaterialOverlayData> OverlayMaterialDataMasked;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MaterialOverrideSettings")
	TSoftObjectPtr<UMaterialOverlayData> OverlayMaterialDataTranlsucent;
};
