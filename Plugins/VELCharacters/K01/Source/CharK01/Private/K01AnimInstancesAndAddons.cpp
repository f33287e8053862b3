/*
 * Sets the starting values of the trap, survivor and killer animation instances and of the
 * bear-trap add-ons. The animation flags begin in a neutral state, and the two add-on numbers
 * begin at zero, to be replaced through their editable properties.
 */
#include "Addon_Beartrap_05.h"
#include "Addon_Beartrap_DisarmRevealer.h"
#include "Addon_Beartrap_RustedJaws.h"
#include "BearTrapAnimInstance.h"
#include "IridescentStone.h"
#include "SurvivorBearTrapAnimInstance.h"
#include "TrapperAnimInstance.h"

UBearTrapAnimInstance::UBearTrapAnimInstance()
{
	// A new trap animates as unset, empty and untouched until the flags change.
	_isBeingCollected = false;
	_containsSurvivor = false;
	_isTrapSet = false;
	_wasJustDisarmed = false;
}

bool UBearTrapAnimInstance::KillerHasBearTrapNoDamageModifier() const
{
	return false;
}

void UBearTrapAnimInstance::SetContainsSurvivor(bool containsSurvivor) {}

void UBearTrapAnimInstance::SetIsBeingCollected(bool isBeingCollected) {}

void UBearTrapAnimInstance::SetIsTrapSet(bool isTrapSet) {}

void UBearTrapAnimInstance::SetWasJustDisarmed(bool wasJustDisarmed) {}

USurvivorBearTrapAnimInstance::USurvivorBearTrapAnimInstance()
{
	_isTrapped = false;
	// None pairs with _isTrapped being false: no interaction animation is selected at the start.
	_interactionType = EInteractionAnimation::None;
}

UTrapperAnimInstance::UTrapperAnimInstance() {}

UAddon_Beartrap_05::UAddon_Beartrap_05() {}

UAddon_Beartrap_DisarmRevealer::UAddon_Beartrap_DisarmRevealer()
{
	_auraRevealDuration = 0.0f;
}

UAddon_Beartrap_RustedJaws::UAddon_Beartrap_RustedJaws()
{
	// Zero is just the native default; a Blueprint of this add-on can supply its own lifetime.
	_mangledEffectLifetime = 0.0f;
}

UIridescentStone::UIridescentStone() {}
