#pragma once

#include "CoreMinimal.h"
#include "ViewModelBase.h"
#include "ItemWrapperVM.generated.h"

// One reward item of any kind, as reward lists show it.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UItemWrapperVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UItemWrapperVM();
};
