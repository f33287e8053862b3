/*
 * Feeds the modal its message, its button and the currency concerned. The button's text and its
 * visibility are separate fields, so hiding the button does not require clearing its text.
 */
#pragma once

#include "CoreMinimal.h"
#include "ECurrencyType.h"
#include "ViewModelBase.h"
#include "NotEnoughCurrencyModalVM.generated.h"

// The modal shown when the player lacks the currency for a purchase.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UNotEnoughCurrencyModalVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UNotEnoughCurrencyModalVM();

protected:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	FText _content;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	FText _buttonText;

	// Does not rewrite the message by itself; the two must be set to agree.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	ECurrencyType _currencyType;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	bool _shouldShowButton;
};
