#include "HudLoadoutPartVM.h"

UHudLoadoutPartVM::UHudLoadoutPartVM()
{
}
