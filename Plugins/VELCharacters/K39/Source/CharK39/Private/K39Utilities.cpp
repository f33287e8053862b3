/*
 * Constructs the killer's cheat and scoring components: the cheat starts with no effect class
 * chosen, and the scoring window for hitting a survivor defaults to 2 seconds.
 */
#include "K39CheatComponent.h"
#include "K39ScoringComponent.h"
#include "K39Utilities.h"

UK39CheatComponent::UK39CheatComponent()
{
	_k39KillerPowerupModeEffectClass = nullptr;
}

void UK39CheatComponent::VEL_K39ActivatePowerupEffect() {}

UK39Utilities::UK39Utilities() {}

bool UK39Utilities::IsSurvivorAbleToBeAffectedByPower(
	const ASurvivor* survivor, const AKiller* killer, const FGameplayTagContainer& preventTargetingSurvivorTags)
{
	return false;
}

UK39ScoringComponent::UK39ScoringComponent()
{
	_windowToHitSurvivorDuration = 2.0f;
}
