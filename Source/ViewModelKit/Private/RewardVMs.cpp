#include "ItemWrapperVM.h"

UItemWrapperVM::UItemWrapperVM()
{
}
