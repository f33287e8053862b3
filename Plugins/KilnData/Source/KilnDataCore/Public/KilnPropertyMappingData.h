#pragma once

#include "CoreMinimal.h"
#include "KilnDataPropertyPath.h"
#include "KilnPropertyMappingData.generated.h"

// One alias of a mapping template and where its property lives.
USTRUCT(BlueprintType)
struct KILNDATACORE_API FKilnPropertyMappingData
{
	GENERATED_BODY()

	FKilnPropertyMappingData();

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FName Alias;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FKilnDataPropertyPath PropertyPath;
};
