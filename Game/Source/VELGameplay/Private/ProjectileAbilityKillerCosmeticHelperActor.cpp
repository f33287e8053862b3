/*
 * Defines the constructor, which leaves all setup to the base class.
 */
#include "ProjectileAbilityKillerCosmeticHelperActor.h"

AProjectileAbilityKillerCosmeticHelperActor::AProjectileAbilityKillerCosmeticHelperActor()
{
}
