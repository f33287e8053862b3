#include "PrestigeVM.h"

UPrestigeVM::UPrestigeVM()
{
}
