/*
 * Lists which properties of the power, its abilities and the projectile ability go from server to
 * clients. Each override calls its base first, so a projectile ability carries the ability values
 * as well as its own two.
 */
#include "KillerAbilityComponent.h"
#include "KillerPower.h"
#include "KillerProjectileAbility.h"
#include "UObject/CoreNet.h"

void AKillerPower::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	Super::GetLifetimeReplicatedProps(OutLifetimeProps);
	DOREPLIFETIME(AKillerPower, _powerOwner);
}

void UKillerAbilityComponent::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	// Without this call the component's own replicated properties would drop out of the list.
	Super::GetLifetimeReplicatedProps(OutLifetimeProps);
	DOREPLIFETIME(UKillerAbilityComponent, _owningPower);
	DOREPLIFETIME(UKillerAbilityComponent, _isAbilityEquipped);
	DOREPLIFETIME(UKillerAbilityComponent, _isAbilityInUse);
	DOREPLIFETIME(UKillerAbilityComponent, _abilityCharge);
	DOREPLIFETIME(UKillerAbilityComponent, _abilityCooldownEndTime);
	DOREPLIFETIME(UKillerAbilityComponent, _abilityTokens);
}

void UKillerProjectileAbility::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	// Brings in the six ability values, from _owningPower to _abilityTokens.
	Super::GetLifetimeReplicatedProps(OutLifetimeProps);
	DOREPLIFETIME(UKillerProjectileAbility, _projectilesInHand);
	DOREPLIFETIME(UKillerProjectileAbility, _isAimingProjectile);
}
