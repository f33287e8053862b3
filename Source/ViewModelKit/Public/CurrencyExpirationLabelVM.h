#pragma once

#include "CoreMinimal.h"
#include "ViewModelBase.h"
#include "CurrencyExpirationLabelVM.generated.h"

// One amount of a currency and the date on which it expires.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UCurrencyExpirationLabelVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UCurrencyExpirationLabelVM();

protected:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	int32 _amount;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	FText _expirationDate;
};
