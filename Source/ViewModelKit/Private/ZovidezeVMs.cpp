/*
 * Starts the text fields of the Zovideze node and loadout-part view models empty; the item and
 * offering parts add nothing to their base's construction.
 */
#include "ZovidezeAddonLoadoutPartVM.h"
#include "ZovidezeItemLoadoutPartVM.h"
#include "ZovidezeNodeVM.h"
#include "ZovidezeOfferingLoadoutPartVM.h"
#include "ZovidezePerkLoadoutPartVM.h"

UZovidezeNodeVM::UZovidezeNodeVM()
{
	_nodeId = TEXT("");
	_zovidezeWarningDescription = FText::GetEmpty();
}

UZovidezeAddonLoadoutPartVM::UZovidezeAddonLoadoutPartVM()
{
	_parentTypeDisplayName = FText::GetEmpty();
}

UZovidezeItemLoadoutPartVM::UZovidezeItemLoadoutPartVM() {}

UZovidezeOfferingLoadoutPartVM::UZovidezeOfferingLoadoutPartVM() {}

UZovidezePerkLoadoutPartVM::UZovidezePerkLoadoutPartVM()
{
	_parentTypeDisplayName = FText::GetEmpty();
}
