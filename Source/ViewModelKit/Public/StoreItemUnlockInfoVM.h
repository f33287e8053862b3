#pragma once

#include "CoreMinimal.h"
#include "ViewModelBase.h"
#include "StoreItemUnlockInfoVM.generated.h"

// How an item is unlocked and whether it is available.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UStoreItemUnlockInfoVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UStoreItemUnlockInfoVM();
};
