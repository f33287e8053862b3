/*
 * Sets the starting values of K40's bot skills and animation instances. The bot skills get
 * distances, timings and the text names of the interactions they deal with, while the animation
 * instances get state flags that start false. The constructors of the widget components and
 * cosmetic helper actors are empty, so those objects begin with what their base classes and
 * in-class initialisers give them. Unreal also runs these constructors to build each class default
 * object, so a value saved in a Blueprint child replaces the one written here.
 */
#include "AISkill_FindInteractable_K40SecurityDoor_Scout.h"
#include "AISkill_FindInteractable_K40SecurityDoor_Shortcut.h"
#include "AISkill_K40InsideSecurityDoor.h"
#include "K40AnimInstance.h"
#include "K40ProjectileAbilityGrabSecondaryWidgetComponent.h"
#include "K40ProjectileAbilityKillerCosmeticHelperActor.h"
#include "K40ProjectileAbilityMainWidgetComponent.h"
#include "K40ProjectileAbilitySecondaryWidgetComponent.h"
#include "K40ProjectileAbilitySubAnimInstance.h"
#include "K40ProjectileAbilitySurvivorCosmeticHelperActor.h"
#include "K40ProjectileAccessoryAnimInstance.h"
#include "K40SecuritySystemAbilityKillerCosmeticHelperActor.h"
#include "K40SecuritySystemAbilitySurvivorCosmeticHelperActor.h"
#include "K40SurvivorAnimInstance.h"
#include "K40SurvivorCosmeticHelperActor.h"

UAISkill_FindInteractable_K40SecurityDoor_Scout::UAISkill_FindInteractable_K40SecurityDoor_Scout()
{
	MinimumBatteryLevel = 0.83f;
	// At Unreal's default scale of one centimetre per unit, 4800 is 48 metres.
	KillerEstimatedRange = 4800.0f;
	RandomWeightUpdateFrequency = 10.0f;
}

UAISkill_FindInteractable_K40SecurityDoor_Shortcut::UAISkill_FindInteractable_K40SecurityDoor_Shortcut()
{
	// The inside-door skill below also uses 1600 for two of its limits, but these are separate
	// fields, so changing one leaves the others as they are.
	KillerToDoorMinDistance = 1600.0f;
}

UAISkill_K40InsideSecurityDoor::UAISkill_K40InsideSecurityDoor()
{
	HoldInputTime = 0.5f;
	MaxRevealDistance = 1600.0f;
	// Player and door have separate cancel distances, 1600 and 200. A killer 500 units from both
	// would be within the first and outside the second.
	CancelKillerPlayerDistance = 1600.0f;
	CancelKillerDoorDistance = 200.0f;
	// These four names are plain text, so the compiler cannot tell when one stops matching the key
	// or interaction it refers to. Rename both sides together.
	BBShortcutInteractable = TEXT("ShortcutInteractable");
	TeleportInteractionId = TEXT("StartDoorEnterInteraction");
	ViewSwitchInteractionId = TEXT("SwitchToCameraInView");
	CancelInteractionId = TEXT("CancelCameraInteraction");
}

// The flags start false whatever the animation bases set.
UK40AnimInstance::UK40AnimInstance()
{
	_hasProjectile = false;
	_isTeleportingTargeting = false;
	_isTeleporting = false;
	_isGrabbingSurvivorWithProjectile = false;
}

UK40ProjectileAbilitySubAnimInstance::UK40ProjectileAbilitySubAnimInstance()
{
	_isRecallingProjectile = false;
}

UK40ProjectileAccessoryAnimInstance::UK40ProjectileAccessoryAnimInstance()
{
	// Six separate bools rather than one state value: the type lets two be true together, so code
	// that sets one must also clear whichever no longer holds.
	_isBeingRemovedBySelf = false;
	_isBeingRemovedByOther = false;
	_isBeingProjectileGrabbed = false;
	_wasRemovedBySelf = false;
	_wasRemovedByOtherSurvivor = false;
	_wasRecalledByKiller = false;
}

UK40SurvivorAnimInstance::UK40SurvivorAnimInstance()
{
	_isSelfRemovingProjectile = false;
	_isBeingPickedUpWithProjectile = false;
}

UK40ProjectileAbilityMainWidgetComponent::UK40ProjectileAbilityMainWidgetComponent() {}

UK40ProjectileAbilitySecondaryWidgetComponent::UK40ProjectileAbilitySecondaryWidgetComponent() {}

UK40ProjectileAbilityGrabSecondaryWidgetComponent::UK40ProjectileAbilityGrabSecondaryWidgetComponent() {}

AK40ProjectileAbilityKillerCosmeticHelperActor::AK40ProjectileAbilityKillerCosmeticHelperActor() {}

AK40ProjectileAbilitySurvivorCosmeticHelperActor::AK40ProjectileAbilitySurvivorCosmeticHelperActor() {}

AK40SecuritySystemAbilityKillerCosmeticHelperActor::AK40SecuritySystemAbilityKillerCosmeticHelperActor() {}

AK40SecurityDoor* AK40SecuritySystemAbilityKillerCosmeticHelperActor::GetInteractingSecurityDoor() const
{
	return nullptr;
}

AK40SecuritySystemAbilitySurvivorCosmeticHelperActor::AK40SecuritySystemAbilitySurvivorCosmeticHelperActor() {}

void AK40SecuritySystemAbilitySurvivorCosmeticHelperActor::ChangePlayerVisibility(bool isVisible) {}

AK40SurvivorCosmeticHelperActor::AK40SurvivorCosmeticHelperActor() {}
