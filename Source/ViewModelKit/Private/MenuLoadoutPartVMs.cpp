/*
 * Constructs the menu versions of the loadout part models; most add no starting values of their
 * own.
 */
#include "MenuAddonLoadoutPartVM.h"
#include "MenuClassLoadoutPartVM.h"
#include "MenuItemLoadoutPartVM.h"
#include "MenuLoadoutPartVM.h"
#include "MenuOfferingLoadoutPartVM.h"
#include "MenuPerkLoadoutPartVM.h"
#include "MenuPowerLoadoutPartVM.h"
#include "MenuSkillLoadoutPartVM.h"

UMenuLoadoutPartVM::UMenuLoadoutPartVM() {}

UMenuItemLoadoutPartVM::UMenuItemLoadoutPartVM() {}

UMenuOfferingLoadoutPartVM::UMenuOfferingLoadoutPartVM() {}

UMenuPerkLoadoutPartVM::UMenuPerkLoadoutPartVM()
{
	// Set separately here and in the add-on model, so a change to this default must be made twice.
	_parentTypeDisplayName = FText::GetEmpty();
}

UMenuPowerLoadoutPartVM::UMenuPowerLoadoutPartVM() {}

UMenuSkillLoadoutPartVM::UMenuSkillLoadoutPartVM() {}

UMenuAddonLoadoutPartVM::UMenuAddonLoadoutPartVM()
{
	_parentTypeDisplayName = FText::GetEmpty();
}

UMenuClassLoadoutPartVM::UMenuClassLoadoutPartVM()
{
	// The stack starts out full, so a partial stack has to clear this.
	_isStackFull = true;
}
