#pragma once

#include "CoreMinimal.h"
#include "ECurrencyType.h"
#include "ViewModelBase.h"
#include "PriceTagVM.generated.h"

class UNotEnoughCurrencyModalVM;

// One price of an item in one currency, with the modal shown when the player cannot afford it.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UPriceTagVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UPriceTagVM();

protected:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	ECurrencyType _type;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	int32 _amount;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	bool _isAffordable;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	int32 _fullAmount;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, FieldNotify)
	UNotEnoughCurrencyModalVM* _notEnoughCurrencyModalVM;
};
