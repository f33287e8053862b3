#pragma once

#include "CoreMinimal.h"
#include "Engine/DataTable.h"
#include "GameplayTagContainer.h"
#include "VariantPriority.generated.h"

// A data-table row that names one material variant.
USTRUCT(BlueprintType)
struct FVariantPriority : public FTableRowBase
{
	GENERATED_BODY()

	GFXTOOLKIT_API FVariantPriority();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VariantPriority")
	FGameplayTag Variant;
};
