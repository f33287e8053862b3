/*
 * Constructs two HUD meter models whose getters return fixed values: visual state 0 and no
 * progress.
 */
#include "HudAntiCampSelfUnhookMeterVM.h"
#include "HudDeepWoundMeterVM.h"

UHudAntiCampSelfUnhookMeterVM::UHudAntiCampSelfUnhookMeterVM() {}

ETimedEffectMeterState UHudAntiCampSelfUnhookMeterVM::GetVisualState() const
{
	// The cast picks whichever enumerator has the value 0, so reordering the enum changes the
	// result.
	return ETimedEffectMeterState(0);
}

float UHudAntiCampSelfUnhookMeterVM::GetProgress() const
{
	return 0.0f;
}

UHudDeepWoundMeterVM::UHudDeepWoundMeterVM() {}

ETimedEffectMeterState UHudDeepWoundMeterVM::GetVisualState() const
{
	return ETimedEffectMeterState(0);
}

float UHudDeepWoundMeterVM::GetProgress() const
{
	return 0.0f;
}
