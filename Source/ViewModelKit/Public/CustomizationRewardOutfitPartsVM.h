#pragma once

#include "CoreMinimal.h"
#include "ViewModelBase.h"
#include "CustomizationRewardOutfitPartsVM.generated.h"

class UCustomizationVM;

// An outfit given as a reward: the customization items it is made of.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UCustomizationRewardOutfitPartsVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UCustomizationRewardOutfitPartsVM();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TArray<UCustomizationVM*> _outfitParts;
};
