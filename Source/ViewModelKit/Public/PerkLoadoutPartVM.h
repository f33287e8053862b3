/*
 * Adds two perk flags to the common loadout part; the menu version of a perk derives from this
 * class and so carries them too.
 */
#pragma once

#include "CoreMinimal.h"
#include "BaseLoadoutPartVM.h"
#include "PerkLoadoutPartVM.generated.h"

// The perk kind of loadout part.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UPerkLoadoutPartVM : public UBaseLoadoutPartVM
{
	GENERATED_BODY()

public:
	UPerkLoadoutPartVM();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isKillerPerk;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _useNewPerkDescriptions;
};
