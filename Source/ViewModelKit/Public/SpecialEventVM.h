#pragma once

#include "CoreMinimal.h"
#include "ViewModelBase.h"
#include "SpecialEventVM.generated.h"

// The special event that an item or a screen belongs to.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API USpecialEventVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	USpecialEventVM();
};
