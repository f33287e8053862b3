#pragma once

#include "CoreMinimal.h"
#include "ViewModelBase.h"
#include "StoreItemVM.generated.h"

// The store state of one item.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UStoreItemVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UStoreItemVM();
};
