#pragma once

#include "CoreMinimal.h"
#include "ECurrencyType.h"
#include "EWalletCurrencyFilter.h"
#include "UObject/SoftObjectPtr.h"
#include "ViewModelBase.h"
#include "CurrencyVM.generated.h"

class UCurrencyProgressionTooltipVM;
class UTexture2D;

// One amount of one currency as a wallet, a price or a cost shows it. Its values
// are filled at run time: editable on instances only, never saved.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UCurrencyVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UCurrencyVM();

private:
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	ECurrencyType _type;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	EWalletCurrencyFilter _filter;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	int32 _amount;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TSoftObjectPtr<UTexture2D> _icon;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isTooExpensive;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	UCurrencyProgressionTooltipVM* _currencyProgressionTooltipVM;
};
