#pragma once

#include "CoreMinimal.h"
#include "ERewardType.h"
#include "ViewModelBase.h"
#include "ItemWrapperVM.generated.h"

class UCharacterVM;
class UCurrencyProgressionVM;
class UCustomizationVM;
class UMenuPerkLoadoutPartVM;

// One reward item of any kind, as reward lists show it: its kind and one view model
// for each kind a reward can be.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UItemWrapperVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UItemWrapperVM();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	ERewardType _rewardType;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	UCharacterVM* _characterVM;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	UCurrencyProgressionVM* _currencyProgVM;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	UCustomizationVM* _custoVM;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	UMenuPerkLoadoutPartVM* _perkVM;
};
