#pragma once

#include "CoreMinimal.h"
#include "KiMaterialTexture.generated.h"

class UTexture;

// A texture parameter value to write into a material, by parameter name.
USTRUCT(BlueprintType)
struct KIUTIL_API FKiMaterialTexture
{
	GENERATED_BODY()

	FKiMaterialTexture();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KiMaterialTexture")
	FName Name;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KiMaterialTexture")
	UTexture* Texture;
};
