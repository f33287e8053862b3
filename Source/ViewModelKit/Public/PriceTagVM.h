#pragma once

#include "CoreMinimal.h"
#include "ViewModelBase.h"
#include "PriceTagVM.generated.h"

// One price of an item in one currency.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UPriceTagVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UPriceTagVM();
};
