/*
 * Gives the S35 perks their default numbers and registers the one replicated flag of the third
 * perk.
 */
#include "S35P01.h"
#include "S35P02.h"
#include "S35P02Effect.h"
#include "S35P03.h"
#include "UObject/CoreNet.h"

US35P01::US35P01()
{
	// The constructor runs before saved property values load, so a value edited in a Blueprint
	// replaces these.
	_fastVaultsTimeSeconds[0] = 4.0f;
	_fastVaultsTimeSeconds[1] = 5.0f;
	_fastVaultsTimeSeconds[2] = 6.0f;
	_cooldownDurationSeconds = 45.0f;
}

float US35P01::GetFastVaultsTimeSecondsAtLevel() const
{
	return 0.0f;
}

US35P02::US35P02()
{
	_hasteEffectDurationSeconds[0] = 45.0f;
	_hasteEffectDurationSeconds[1] = 60.0f;
	_hasteEffectDurationSeconds[2] = 75.0f;
	_hasteEffectMovementSpeedIncrease = 0.05f;
}

float US35P02::GetHasteEffectDurationAtLevel() const
{
	return 0.0f;
}

US35P02Effect::US35P02Effect() {}

US35P03::US35P03()
{
	_isStatusEffectActiveOnOwningSurvivor = false;
}

void US35P03::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	// Without the parent call, properties that the base classes replicate would no longer reach
	// clients.
	Super::GetLifetimeReplicatedProps(OutLifetimeProps);
	DOREPLIFETIME(US35P03, _isStatusEffectActiveOnOwningSurvivor);
}

void US35P03::OnRep_IsStatusEffectActiveOnOwningSurvivor() {}
