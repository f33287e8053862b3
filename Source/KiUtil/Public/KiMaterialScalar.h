#pragma once

#include "CoreMinimal.h"
#include "KiMaterialScalar.generated.h"

// A scalar parameter value to write into a material, by parameter name.
USTRUCT(BlueprintType)
struct KIUTIL_API FKiMaterialScalar
{
	GENERATED_BODY()

	FKiMaterialScalar();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KiMaterialScalar")
	FName Name;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KiMaterialScalar")
	float Scalar;
};
