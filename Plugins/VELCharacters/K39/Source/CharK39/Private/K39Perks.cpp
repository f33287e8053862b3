/*
 * Gives three perks and a status effect zeroed defaults, with per-level numbers held in arrays
 * indexed from 0. Only the first perk registers replicated state: its bound totem and its hit
 * count.
 */
#include "K39P01.h"
#include "K39P02.h"
#include "K39P02StatusEffect.h"
#include "K39P03.h"
#include "UObject/CoreNet.h"

// Content sets the per-level values; every one starts at zero.
UK39P01::UK39P01()
{
	_survivorBasicHitsCount = 0;
	_hinderedStatusEffectClass = nullptr;
	// Level takes the values 0, 1 and 2, so each array needs at least three entries; a fourth
	// level would stay unset unless this bound grew too.
	for (int32 Level = 0; Level < 3; ++Level)
	{
		_survivorBasicHitsRequired[Level] = 0;
		_hinderedAmount[Level] = 0.0f;
		_hinderedDuration[Level] = 0.0f;
	}
}

void UK39P01::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	Super::GetLifetimeReplicatedProps(OutLifetimeProps);
	DOREPLIFETIME(UK39P01, _boundTotem);
	DOREPLIFETIME(UK39P01, _survivorBasicHitsCount);
}

void UK39P01::Client_UpdateHudIcon_Implementation(float percent) const {}

void UK39P01::OnRep_SurvivorBasicHitsCount() const {}

UK39P02::UK39P02()
{
	_K39P02StatusEffectClass = nullptr;
	for (int32 Level = 0; Level < 3; ++Level) _maxTokenAmount[Level] = 0;
}

UK39P02StatusEffect::UK39P02StatusEffect()
{
	_effectAmountPerToken = 0.0f;
}

UK39P03::UK39P03()
{
	_survivorStatusEffectClass = nullptr;
	for (int32 Level = 0; Level < 3; ++Level) _blockDurationPerToken[Level] = 0.0f;
}

void UK39P03::Client_OnExitGatePoweredCosmetic_Implementation() {}
