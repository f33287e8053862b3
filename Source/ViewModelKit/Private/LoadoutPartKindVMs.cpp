/*
 * Defines constructors for the loadout part models, one class per kind of part. An empty body
 * still runs the base constructor and the member initialisers first, so these parts begin with
 * whatever those set.
 */
#include "ClassLoadoutPartVM.h"
#include "HudOfferingLoadoutPartVM.h"
#include "HudPerkLoadoutPartVM.h"
#include "HudPowerLoadoutPartVM.h"
#include "HudSkillLoadoutPartVM.h"
#include "ItemLoadoutPartVM.h"
#include "OfferingLoadoutPartVM.h"
#include "PerkLoadoutPartVM.h"
#include "PowerLoadoutPartVM.h"
#include "SkillLoadoutPartVM.h"

UItemLoadoutPartVM::UItemLoadoutPartVM() {}

UOfferingLoadoutPartVM::UOfferingLoadoutPartVM() {}

UPerkLoadoutPartVM::UPerkLoadoutPartVM() {}

UPowerLoadoutPartVM::UPowerLoadoutPartVM() {}

USkillLoadoutPartVM::USkillLoadoutPartVM() {}

UClassLoadoutPartVM::UClassLoadoutPartVM() {}

UHudOfferingLoadoutPartVM::UHudOfferingLoadoutPartVM() {}

UHudPerkLoadoutPartVM::UHudPerkLoadoutPartVM() {}

UHudPowerLoadoutPartVM::UHudPowerLoadoutPartVM()
{
	// Activation, availability and forced count display all start off.
	_isActivated = false;
	_isAvailableToUse = false;
	_isCountDisplayForced = false;
}

UHudSkillLoadoutPartVM::UHudSkillLoadoutPartVM() {}
