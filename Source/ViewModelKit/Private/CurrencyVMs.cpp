/*
 * Constructs the currency view models with empty display texts.
 */
#include "CurrencyExpirationLabelVM.h"
#include "CurrencyProgressionTooltipVM.h"
#include "CurrencyProgressionVM.h"
#include "CurrencyVM.h"

UCurrencyVM::UCurrencyVM() {}

UCurrencyProgressionVM::UCurrencyProgressionVM()
{
	_displayName = FText::GetEmpty();
	// Both this model and its tooltip start out marked as a currency, so anything else must clear
	// the flag on each.
	_isCurrency = true;
	_description = FText::GetEmpty();
}

UCurrencyProgressionTooltipVM::UCurrencyProgressionTooltipVM()
{
	_isCurrency = true;
	_title = FText::GetEmpty();
	_description = FText::GetEmpty();
	_eventName = FText::GetEmpty();
	_eventDescription = FText::GetEmpty();
	_eventTimer = FText::GetEmpty();
}

UCurrencyExpirationLabelVM::UCurrencyExpirationLabelVM()
{
	// The amount starts at zero together with an empty expiration text.
	_amount = 0;
	_expirationDate = FText::GetEmpty();
}
