/*
 * Describes one reward to the widgets bound to it: what it is, how much of it there is, and the
 * texts and art to draw. It carries both a currency type and a progression type, with a flag
 * beside them, so a reader has to know which of the two applies. It also holds the tooltip's art
 * and expiring amounts.
 */
#pragma once

#include "CoreMinimal.h"
#include "ECurrencyType.h"
#include "EProgressionType.h"
#include "UObject/SoftObjectPtr.h"
#include "ViewModelBase.h"
#include "CurrencyProgressionVM.generated.h"

class UCurrencyExpirationLabelVM;
class UMaterialInterface;
class USpecialEventVM;
class UTexture2D;

// A currency or progression reward as the reward and store screens show it.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UCurrencyProgressionVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UCurrencyProgressionVM();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FText _displayName;

	// A pointer, so it can be null; a binding that goes through it has to cope with that.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	USpecialEventVM* _specialEventVM;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	ECurrencyType _currencyType;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	EProgressionType _progressionType;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	int32 _amount;

	// Declared as a field of its own, with no setter that ties it to _amount: whoever changes the
	// amount has to see to this flag too.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isAffordable;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TSoftObjectPtr<UMaterialInterface> _rewardBackgroundMaterial;

	// Tells apart the two enums above, which are separate fields and can both hold a value at
	// once.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isCurrency;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FText _description;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TSoftObjectPtr<UMaterialInterface> _tooltipHeaderMaterial;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TSoftObjectPtr<UTexture2D> _tooltipDecorationIcon;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TArray<UCurrencyExpirationLabelVM*> _expirationVMs;
};
