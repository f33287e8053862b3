/*
 * Gathers the texts, art and expiring amounts of one tooltip as fields that widgets bind to. Each
 * expiring amount is a view model of its own, so a change inside one row is notified by that row
 * and not by this object.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/SoftObjectPtr.h"
#include "ViewModelBase.h"
#include "CurrencyProgressionTooltipVM.generated.h"

class UCurrencyExpirationLabelVM;
class UMaterialInterface;
class UTexture2D;

// The tooltip of a currency or progression, with its event and the amounts that expire.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UCurrencyProgressionTooltipVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UCurrencyProgressionTooltipVM();

protected:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	bool _isCurrency;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	FText _title;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	FText _description;

	// A soft reference names the asset without loading it, so the asset has to be loaded before a
	// widget can draw it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	TSoftObjectPtr<UMaterialInterface> _tooltipHeaderMaterial;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	TSoftObjectPtr<UTexture2D> _tooltipDecorationIcon;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	FText _eventName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	FText _eventDescription;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	FText _eventTimer;

	// Being reflected, the array keeps its rows from being garbage collected.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	TArray<UCurrencyExpirationLabelVM*> _expirationVMs;
};
