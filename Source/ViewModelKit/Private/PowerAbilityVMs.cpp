/*
 * Constructs the ability models with empty texts; the description update has an empty body and
 * leaves them unchanged.
 */
#include "PowerAbilityCategoryVM.h"
#include "PowerAbilityVM.h"

UPowerAbilityVM::UPowerAbilityVM()
{
	_title = FText::GetEmpty();
	_description = FText::GetEmpty();
	_killerTipText = FText::GetEmpty();
	_survivorTipText = FText::GetEmpty();
}

void UPowerAbilityVM::UpdateDescription() {}

UPowerAbilityCategoryVM::UPowerAbilityCategoryVM()
{
	_name = FText::GetEmpty();
}
