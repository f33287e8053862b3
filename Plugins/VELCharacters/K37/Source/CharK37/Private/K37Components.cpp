/*
 * Sets the scoring component's follow-up window to three seconds by default.
 */
#include "K37CheatComponent.h"
#include "K37ScoringComponent.h"

UK37CheatComponent::UK37CheatComponent() {}

UK37ScoringComponent::UK37ScoringComponent()
{
	_windowToFollowUpBatFormWithSurvivorInjuryDuration = 3.0f;
}
