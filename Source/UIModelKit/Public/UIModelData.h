#pragma once

#include "CoreMinimal.h"
#include "UObject/SoftObjectPtr.h"
#include "VELTableRowBase.h"
#include "UIModelData.generated.h"

class UUIModelBase;

// A row of the UI-model table: the UI model class it names.
USTRUCT(BlueprintType)
struct UIMODELKIT_API FUIModelData : public FVELTableRowBase
{
	GENERATED_BODY()

	FUIModelData();

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TSoftClassPtr<UUIModelBase> UIModel;
};
