#pragma once

#include "CoreMinimal.h"
#include "KilnDataPropertyPathSegment.h"
#include "KilnDataPropertyPath.generated.h"

class UScriptStruct;

// A chain of named steps from a base structure down to one property.
USTRUCT(BlueprintType)
struct KILNDATACORE_API FKilnDataPropertyPath
{
	GENERATED_BODY()

	FKilnDataPropertyPath();

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<FKilnDataPropertyPathSegment> PropertyPath;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	UScriptStruct* BaseStruct;
};
