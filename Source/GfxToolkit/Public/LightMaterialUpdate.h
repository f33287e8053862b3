/*
 * Declares the record that ties a material helper to one named parameter and a multiplier, used as
 * the entry type of a timeline's list.
 */
#pragma once

#include "CoreMinimal.h"
#include "LightMaterialUpdate.generated.h"

class UMaterialHelper;

// A material parameter that a timeline drives, and how strongly.
USTRUCT(BlueprintType)
struct FLightMaterialUpdate
{
	GENERATED_BODY()

	GFXTOOLKIT_API FLightMaterialUpdate();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "LightMaterialUpdate")
	UMaterialHelper* material;

	// FName comparison ignores case, but the spelling must otherwise match the parameter in the
	// material.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LightMaterialUpdate")
	FName propertyName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LightMaterialUpdate")
	float multiplier;
};
