#include "PriceTagVM.h"
#include "SpecialEventVM.h"
#include "StoreItemUnlockInfoVM.h"
#include "StoreItemVM.h"

UStoreItemVM::UStoreItemVM()
{
}

UPriceTagVM::UPriceTagVM()
{
}

UStoreItemUnlockInfoVM::UStoreItemUnlockInfoVM()
{
}

USpecialEventVM::USpecialEventVM()
{
}
