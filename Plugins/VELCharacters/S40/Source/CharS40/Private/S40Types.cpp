/*
 * Builds the S40 classes; just the first perk sets values, which become the defaults that
 * Blueprint subclasses inherit.
 */
#include "S40CheatComponent.h"
#include "S40P01.h"
#include "S40P02.h"

US40CheatComponent::US40CheatComponent() {}

US40P01::US40P01()
{
	_hasteEffectPercent = 0.1f;
	_hinderedEffectTime = 2.0f;
	_hinderedEffectPercent = 0.5f;
	_cooldownTriggerTime[0] = 0.0f;
	_cooldownTriggerTime[1] = 0.0f;
	_cooldownTriggerTime[2] = 0.0f;
}

US40P02::US40P02() {}
