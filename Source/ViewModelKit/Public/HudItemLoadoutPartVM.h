/*
 * Adds what the match display needs to the item view model: energy, three markers for the kind of
 * item, and a link to a HUD view model.
 */
#pragma once

#include "CoreMinimal.h"
#include "ItemLoadoutPartVM.h"
#include "HudItemLoadoutPartVM.generated.h"

class UHudLoadoutPartVM;

// The item slot of the in-match loadout.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UHudItemLoadoutPartVM : public UItemLoadoutPartVM
{
	GENERATED_BODY()

public:
	UHudItemLoadoutPartVM();

private:
	// Read this before _energyLevel: a level of 0 cannot by itself tell an empty item from one
	// without a valid energy type.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isEnergyTypeValid;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	float _energyLevel;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isLimitedItem;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isSpecialItem;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isCursedItem;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	UHudLoadoutPartVM* _hudLoadoutPartVM;
};
