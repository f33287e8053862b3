/*
 * Gives five power add-ons their constructor defaults, which derived Blueprints start from.
 */
#include "K37PowerAddon01.h"
#include "K37PowerAddon14.h"
#include "K37PowerAddon16.h"
#include "K37PowerAddon17.h"
#include "K37PowerAddon19.h"
#include "K37Power_Addon16_StatusEffect.h"

UK37PowerAddon01::UK37PowerAddon01()
{
	_bonusPercentagePerToken = 0.05f;
}

UK37PowerAddon14::UK37PowerAddon14()
{
	_percentageToRemove = 1.0f;
}

UK37PowerAddon16::UK37PowerAddon16()
{
	_addonStatusEffectClass = nullptr;
	_statusEffectLingerDuration = 4.0f;
}

UK37PowerAddon17::UK37PowerAddon17()
{
	// With gaps of 0.2 to 0.4 seconds, 10 seconds leave room for roughly 25 to 50 pillars. The
	// minimum gap has to stay at or below the maximum.
	_activeDuration = 10.0f;
	_minTimeToSpawn = 0.2f;
	_maxTimeToSpawn = 0.4f;
	_maxDistanceFromPlayers = 12.0f;
}

void UK37PowerAddon17::Authority_SpawnARandomFlamePillar() {}

void UK37PowerAddon17::Authority_StopSpawningFlamePillars() {}

UK37PowerAddon19::UK37PowerAddon19()
{
	_flamePillarExitGateMinigameClass = nullptr;
}
