/*
 * Constructs the base and add-on loadout part models, with empty texts.
 */
#include "AddonLoadoutPartVM.h"
#include "BaseLoadoutPartVM.h"

UBaseLoadoutPartVM::UBaseLoadoutPartVM()
{
	_displayName = FText::GetEmpty();
	_parentDisplayName = FText::GetEmpty();
	// The parent counts as available until set otherwise.
	_isParentAvailable = true;
	_description = FText::GetEmpty();
	_subtitleText = FText::GetEmpty();
	_gameplayText = FText::GetEmpty();
	_flavorText = FText::GetEmpty();
	_disabledMessage = FText::GetEmpty();
	_skillCharacterClass = TEXT("");
}

bool UBaseLoadoutPartVM::GetIsAllowedTooltip() const
{
	// Refuses the tooltip whatever the part's state is.
	return false;
}

UAddonLoadoutPartVM::UAddonLoadoutPartVM() {}
