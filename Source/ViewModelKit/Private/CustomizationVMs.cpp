/*
 * Constructs the customization view models, with the item enabled and its texts empty.
 */
#include "CustomizationRewardOutfitPartsVM.h"
#include "CustomizationVM.h"

UCustomizationVM::UCustomizationVM()
{
	_isEnabled = true;
	_displayName = FText::GetEmpty();
	_parentName = FText::GetEmpty();
	_collectionDisplayName = FText::GetEmpty();
	_description = FText::GetEmpty();
	// Character and prestige level start at -1, which keeps the unset state distinct from a real
	// 0.
	_associatedCharacter = -1;
	_prestigeUnlockLevel = -1;
	_categoryInfo = FText::GetEmpty();
	// A new model reads as Artifact until its rarity is set.
	_rarity = EItemRarity::Artifact;
	_rarityPartInfo = FText::GetEmpty();
	_inclusionVersion = TEXT("");
	_customizationOriginInfo = FText::GetEmpty();
	_customizationDisabledMessage = FText::GetEmpty();
	_warningMessage = FText::GetEmpty();
}

UCustomizationRewardOutfitPartsVM::UCustomizationRewardOutfitPartsVM() {}
