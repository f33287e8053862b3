/*
 * Constructs the store, price and special event models.
 */
#include "PriceTagVM.h"
#include "SpecialEventVM.h"
#include "StoreItemUnlockInfoVM.h"
#include "StoreItemVM.h"

UStoreItemVM::UStoreItemVM()
{
	_chapterPackId = TEXT("");
	_heritagePackId = TEXT("");
}

bool UStoreItemVM::IsBuyable() const
{
	// The three store queries answer false without looking at the item, so a new item is neither
	// buyable nor available and shows no notification.
	return false;
}

bool UStoreItemVM::IsAvailable() const
{
	return false;
}

bool UStoreItemVM::HasNotification() const
{
	return false;
}

UPriceTagVM::UPriceTagVM() {}

UStoreItemUnlockInfoVM::UStoreItemUnlockInfoVM()
{
	_id = TEXT("");
	_title = FText::GetEmpty();
}

USpecialEventVM::USpecialEventVM()
{
	_eventId = TEXT("");
	_eventBannerFrameLabel = TEXT("");
	_eventThemeFrameLabel = TEXT("");
	_eventName = FText::GetEmpty();
	_zovidezeCollectSoundEvent = TEXT("");
}
