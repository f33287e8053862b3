#include "OutfitInfoVM.h"

UOutfitInfoVM::UOutfitInfoVM()
{
}
