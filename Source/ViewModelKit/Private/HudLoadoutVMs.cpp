/*
 * Constructs the HUD models for items, add-ons and powers. The constructors mostly decide which
 * flags start on; the bulk setters and the visibility setter have empty bodies, so the starting
 * values stay in place after a call.
 */
#include "HudAddonLoadoutPartVM.h"
#include "HudItemInteractionViewModel.h"
#include "HudItemLoadoutPartVM.h"
#include "HudKillerEquippedPowerRootVM.h"
#include "HudKillerPowerBundleVM.h"
#include "HudLoadoutAddonViewModel.h"
#include "HudLoadoutItemBundleViewModel.h"
#include "HudLoadoutItemViewModel.h"
#include "HudLoadoutPartVM.h"

UHudLoadoutPartVM::UHudLoadoutPartVM() {}

UHudItemLoadoutPartVM::UHudItemLoadoutPartVM()
{
	// Starts valid, matching the flag in the item view model below, so a new item does not begin
	// in the invalid state.
	_isEnergyTypeValid = true;
}

UHudAddonLoadoutPartVM::UHudAddonLoadoutPartVM() {}

UHudLoadoutItemViewModel::UHudLoadoutItemViewModel()
{
	IsEnergyTypeValid = true;
	IsAvailable = true;
	DisplayName = TEXT("");
}

// Arguments are matched by position. Five bools in a row and two neighbouring cooldown floats
// would compile without complaint if swapped, so keep the order at each call. The icon is a soft
// pointer, so passing it does not load the texture.
void UHudLoadoutItemViewModel::SetAllData(bool isEnergyTypeValidNew, float energyLevelNew, float progressValueNew, int32 countNew,
	FKey inputKeyNew, bool showKeyPromptNew, bool isLimitedItemNew, bool isAvailableNew, bool isSpecialItemNew, bool isCursedItemNew,
	FName itemIdNew, TSoftObjectPtr<UTexture2D> iconTextureNew, const FString& displayNameNew, EItemRarity rarityNew,
	EItemSourceTag itemSourceTagsNew, float cooldownNew, float secondaryCooldownNew, int32 stackCountNew)
{
}

UHudLoadoutAddonViewModel::UHudLoadoutAddonViewModel()
{
	DisplayName = TEXT("");
}

// Shares its tail from the item id to the stack count with the item version, so keep the two
// orders aligned.
void UHudLoadoutAddonViewModel::SetAllData(EStatusEffectType statusEffectTypeNew, ELoadoutPartState loadoutPartStateNew, FName itemIdNew,
	TSoftObjectPtr<UTexture2D> iconTextureNew, const FString& displayNameNew, EItemRarity rarityNew, EItemSourceTag itemSourceTagsNew,
	float cooldownNew, float secondaryCooldownNew, int32 stackCountNew)
{
}

UHudLoadoutItemBundleViewModel::UHudLoadoutItemBundleViewModel() {}

void UHudLoadoutItemBundleViewModel::SetIsVisible(const bool isVisible) {}

UHudItemInteractionViewModel::UHudItemInteractionViewModel() {}

UHudKillerPowerBundleVM::UHudKillerPowerBundleVM() {}

UHudKillerEquippedPowerRootVM::UHudKillerEquippedPowerRootVM() {}
