#pragma once

#include "CoreMinimal.h"
#include "KilnPropertyData.h"
#include "StructUtils/InstancedStruct.h"
#include "KilnDynamicRuntimeDataProperty.generated.h"

// An item's data built at run time: as it was before any value was applied, and
// the values applied to it as text.
USTRUCT(BlueprintType)
struct KILNDATALOADER_API FKilnDynamicRuntimeDataProperty
{
	GENERATED_BODY()

	FKilnDynamicRuntimeDataProperty();

	UPROPERTY(EditAnywhere)
	FInstancedStruct UnmodifiedData;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<FKilnPropertyData> Properties;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bDirty;
};
