#pragma once

#include "CoreMinimal.h"
#include "MaterialMap.h"
#include "MaterialNamedGroup.generated.h"

// A named list of material replacements that the batch commands apply together.
USTRUCT(BlueprintType)
struct FMaterialNamedGroup
{
	GENERATED_BODY()

	GFXTOOLKIT_API FMaterialNamedGroup();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MaterialNamedGroup")
	FString GroupName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MaterialNamedGroup")
	TArray<FMaterialMap> Maps;
};
