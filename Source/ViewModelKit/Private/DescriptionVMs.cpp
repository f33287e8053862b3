#include "KeywordDescriptionVM.h"
#include "SpecialEventVM.h"

UKeywordDescriptionVM::UKeywordDescriptionVM()
{
}

USpecialEventVM::USpecialEventVM()
{
}
