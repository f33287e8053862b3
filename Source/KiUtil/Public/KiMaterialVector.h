#pragma once

#include "CoreMinimal.h"
#include "KiMaterialVector.generated.h"

// A colour parameter value to write into a material, by parameter name.
USTRUCT(BlueprintType)
struct KIUTIL_API FKiMaterialVector
{
	GENERATED_BODY()

	FKiMaterialVector();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KiMaterialVector")
	FName Name;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KiMaterialVector")
	FLinearColor Vector;
};
