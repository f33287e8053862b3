/*
 * Extends the perk view model with a disabled flag and a reference to the shared slot state,
 * through which cooldowns, prompts and progression are reached.
 */
#pragma once

#include "CoreMinimal.h"
#include "PerkLoadoutPartVM.h"
#include "HudPerkLoadoutPartVM.generated.h"

class UHudLoadoutPartVM;

// A perk as the in-match display shows it.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UHudPerkLoadoutPartVM : public UPerkLoadoutPartVM
{
	GENERATED_BODY()

public:
	UHudPerkLoadoutPartVM();

private:
	// Specific to perks, which is why it is not in the shared slot state.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isDisabled;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	UHudLoadoutPartVM* _hudLoadoutPartVM;
};
