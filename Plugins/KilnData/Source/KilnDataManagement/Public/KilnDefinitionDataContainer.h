#pragma once

#include "CoreMinimal.h"
#include "Engine/DataTable.h"
#include "KilnDefinitionDataFilledSlot.h"
#include "KilnDefinitionDataContainer.generated.h"

// Filled slots in authored order; also the row of data tables of filled slots.
USTRUCT(BlueprintType)
struct KILNDATAMANAGEMENT_API FKilnDefinitionDataContainer : public FTableRowBase
{
	GENERATED_BODY()

	FKilnDefinitionDataContainer();

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<FKilnDefinitionDataFilledSlot> FilledSlots;
};
