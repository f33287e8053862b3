#pragma once

#include "CoreMinimal.h"
#include "ViewModelBase.h"
#include "OutfitInfoVM.generated.h"

// How a customization item relates to outfits.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UOutfitInfoVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UOutfitInfoVM();
};
