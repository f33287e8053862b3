/*
 * Adds menu data to the perk view model by inheritance and holds the slot state as a separate
 * object, so code that takes the base perk type accepts this one too.
 */
#pragma once

#include "CoreMinimal.h"
#include "PerkLoadoutPartVM.h"
#include "MenuPerkLoadoutPartVM.generated.h"

class UMenuLoadoutPartVM;

// A perk as the menus show it, with the state of its slot.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UMenuPerkLoadoutPartVM : public UPerkLoadoutPartVM
{
	GENERATED_BODY()

public:
	UMenuPerkLoadoutPartVM();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	int32 _unlockableLevel;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FText _parentTypeDisplayName;

	// Instanced, so each perk has its own slot state.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	UMenuLoadoutPartVM* _menuLoadoutPartVM;
};
