/*
 * Constructs the currency warning and outfit models, with the warning's content and button texts
 * empty.
 */
#include "NotEnoughCurrencyModalVM.h"
#include "OutfitInfoVM.h"
#include "OutfitPartInfoVM.h"

UNotEnoughCurrencyModalVM::UNotEnoughCurrencyModalVM()
{
	_content = FText::GetEmpty();
	_buttonText = FText::GetEmpty();
}

UOutfitInfoVM::UOutfitInfoVM()
{
	_parentName = TEXT("");
}

UOutfitPartInfoVM::UOutfitPartInfoVM()
{
	_iconPath = TEXT("");
	_displayName = TEXT("");
}
