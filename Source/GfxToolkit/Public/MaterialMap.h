#pragma once

#include "CoreMinimal.h"
#include "MaterialMap.generated.h"

class UMaterialInterface;

// One material replacement: wherever SrcMaterial is used, DstMaterial is used instead.
USTRUCT(BlueprintType)
struct FMaterialMap
{
	GENERATED_BODY()

	GFXTOOLKIT_API FMaterialMap();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MaterialMap")
	UMaterialInterface* SrcMaterial;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MaterialMap")
	UMaterialInterface* DstMaterial;
};
