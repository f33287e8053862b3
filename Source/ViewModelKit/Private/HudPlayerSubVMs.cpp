/*
 * Constructs the HUD player sub models, with the timed effect meter at state 0 and no progress.
 */
#include "HudPlayerBaseSubVM.h"
#include "HudSelfRecoveryVM.h"
#include "HudTimedEffectMeterVM.h"

UHudPlayerBaseSubVM::UHudPlayerBaseSubVM() {}

UHudTimedEffectMeterVM::UHudTimedEffectMeterVM()
{
	_visualState = ETimedEffectMeterState(0);
	_progress = 0.0f;
}

UHudSelfRecoveryVM::UHudSelfRecoveryVM() {}
