#pragma once

#include "CoreMinimal.h"
#include "KilnDataPropertyPathSegment.generated.h"

class UStruct;

// One step of a property path: the property it steps into, and the structure
// held there when the step crosses an instanced structure.
USTRUCT(BlueprintType)
struct KILNDATACORE_API FKilnDataPropertyPathSegment
{
	GENERATED_BODY()

	FKilnDataPropertyPathSegment();

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FString SegmentName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	UStruct* InstancedStruct;
};
