#pragma once

#include "CoreMinimal.h"
#include "UObject/SoftObjectPtr.h"
#include "VELTableRowBase.h"
#include "MaterialHelperVariantGroup.generated.h"

class UMaterialInterface;

// A data-table row of material variants: each source material and the variant that replaces it.
USTRUCT(BlueprintType)
struct FMaterialHelperVariantGroup : public FVELTableRowBase
{
	GENERATED_BODY()

	GFXTOOLKIT_API FMaterialHelperVariantGroup();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MaterialHelperVariantGroup")
	TMap<TSoftObjectPtr<UMaterialInterface>, TSoftObjectPtr<UMaterialInterface>> VariantMaps;
};
