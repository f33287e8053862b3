#pragma once

#include "CoreMinimal.h"
#include "KilnDataWeakPtr.h"
#include "KilnPropertyData.h"
#include "KilnDataWorkingTemplate.generated.h"

class UKilnDataRegistry;

// The working copy of a data file's template: its values as text, and whether
// they changed since they were written.
USTRUCT(BlueprintType)
struct KILNDATALOADER_API FKilnDataWorkingTemplate
{
	GENERATED_BODY()

	FKilnDataWorkingTemplate();

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FKilnDataWeakPtr AssociatedTemplate;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	UKilnDataRegistry* AssociatedRegistry;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<FKilnPropertyData> PropertyData;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bSourceDataDirty;
};
