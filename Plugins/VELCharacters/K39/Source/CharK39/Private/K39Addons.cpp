/*
 * Constructors give the K39 power addons their neutral starting state: null effect classes, false
 * flags and placeholder numbers. No constructor reads another addon's state, so the defaults of
 * one class can change without touching the rest. The two multicast handlers have empty bodies, so
 * receiving either call changes nothing here.
 */
#include "K39PowerAddon04.h"
#include "K39PowerAddon06.h"
#include "K39PowerAddon10.h"
#include "K39PowerAddon12.h"
#include "K39PowerAddon13.h"
#include "K39PowerAddon15.h"
#include "K39PowerAddon16.h"
#include "K39PowerAddon17.h"
#include "K39PowerAddon18.h"
#include "K39PowerAddon19.h"
#include "K39PowerAddon20.h"

// Durations, amounts and ranges start at -1 until content sets them; the swing-speed
// values start at zero and the scream lasts 3 seconds.

UK39PowerAddon04::UK39PowerAddon04()
{
	_tentacleSwingSpeedIncreaseValue = 0.0f;
	_tentacleSwingSpeedIncreasePercentage = 0.0f;
}

UK39PowerAddon06::UK39PowerAddon06()
{
	_tentacleSwingSpeedIncreaseValue = 0.0f;
	_tentacleSwingSpeedIncreasePercentage = 0.0f;
	_isPoweredUp = false;
}

UK39PowerAddon10::UK39PowerAddon10()
{
	_exhaustedEffectClass = nullptr;
	_exhaustedEffectDuration = -1.0f;
}

UK39PowerAddon12::UK39PowerAddon12()
{
	_auraRevealEffectClass = nullptr;
	_auraRevealEffectDuration = -1.0f;
}

UK39PowerAddon13::UK39PowerAddon13()
{
	_effectClass = nullptr;
	_effectDuration = -1.0f;
}

UK39PowerAddon15::UK39PowerAddon15()
{
	_hemorrhageStatusEffectClass = nullptr;
	_hemorrhageStatusEffectDuration = -1.0f;
}

UK39PowerAddon16::UK39PowerAddon16()
{
	// A real distance cannot be negative, so -1 keeps an unset range distinct from a range of
	// zero.
	_auraRevealRange = -1.0f;
	_auraRevealDuration = -1.0f;
	_auraRevealEffectClass = nullptr;
}

UK39PowerAddon17::UK39PowerAddon17()
{
	_blockDuration = -1.0f;
}

UK39PowerAddon18::UK39PowerAddon18()
{
	_hasteStatusEffectClass = nullptr;
	_hasteStatusEffectAmount = -1.0f;
	_hasteStatusEffectDuration = -1.0f;
}

UK39PowerAddon19::UK39PowerAddon19()
{
	// This range starts at zero, unlike the -1 in addon 16, so a test for a negative value would
	// not detect it as unset.
	_addonEffectRange = 0.0f;
	_screamDuration = 3.0f;
}

void UK39PowerAddon19::Multicast_SurvivorScream_Implementation(const ASurvivor* survivor) const {}

UK39PowerAddon20::UK39PowerAddon20()
{
	_isOnLastSwing = false;
}

void UK39PowerAddon20::Multicast_DestroyPallet_Implementation(APallet* pallet) {}
