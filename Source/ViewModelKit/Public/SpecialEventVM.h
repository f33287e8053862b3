#pragma once

#include "CoreMinimal.h"
#include "ViewModelBase.h"
#include "SpecialEventVM.generated.h"

// A special event that an entry belongs to.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API USpecialEventVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	USpecialEventVM();
};
