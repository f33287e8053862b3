#include "HudAntiCampSelfUnhookMeterVM.h"
#include "HudDeepWoundMeterVM.h"

UHudAntiCampSelfUnhookMeterVM::UHudAntiCampSelfUnhookMeterVM()
{
}

UHudDeepWoundMeterVM::UHudDeepWoundMeterVM()
{
}
